// The fixture of the lesson player and the games. A test describes a package, and plays it as a teacher would: it is
// zipped, started through the study service, and shown in the real lesson scene.
#pragma once

#include "data/Lesson.h"
#include "lesson/LessonScene.h"
#include "support/AppTest.h"

class LessonTest : public AppTest
{
protected:
    LessonTest();

    // Adds a part to the package, in the folder "part<index>". `more` is further members of its JSON object, such as
    // R"("title":"Mở đầu")". A part without a title starts at once.
    void AddPart(const QString& type, const QMap<QString, QByteArray>& files = {}, const QString& more = {});
    // A part of one still slide.
    void AddSlide(const QString& more = {}) { AddPart("PhotoSlide", {{"1.png", Png()}}, more); }
    // Starts the package described so far, or one of the demo server's, and stops at the intro.
    void OpenLesson();
    void OpenDemoLesson(int id);
    // Goes on to the first part, once the games have their sounds.
    static void SkipToContents();
    void PlayLesson();
    // Plays a game as part 1, between two slides, with these questions and further files.
    void PlayPart(const QString& type, const QByteArray& questions, QMap<QString, QByteArray> files = {});
    // Plays the part of this type in the first sample lesson, past its title card.
    void PlayDemoPart(const QString& type);

    static LessonScene& Scene() { return *LessonScene::Instance; }
    static int PartIndex() { return Scene().CurrentPartIndex(); }
    // Whether a place, in the window's pixels, lies under one of the lesson's next, back, menu and guide buttons that
    // are in sight.
    static bool UnderLessonButtons(const QRectF& place);

    static QByteArray Png(const QColor& color = Qt::red, QSize size = {160, 90});
    // A file of tests/support/media: tone.ogg, .wav, .mp3, .aiff, .mod (0.3 s), red-blue-1s.mp4, green-25s.mp4.
    static QByteArray Media(const QString& name);

    // The lesson that the package belongs to; change it before opening.
    Lesson lesson{.id = 900, .name = "An toàn giao thông", .grade_id = 18, .stt = 7};
    QStringList parts;
    QMap<QString, QByteArray> package;

private:
    void StartPackage();
};
