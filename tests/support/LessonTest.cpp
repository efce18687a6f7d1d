/*
 * Builds a lesson package in memory as a map from path to bytes, zips it and starts it through
 * StudyManager. AddPart gathers JSON texts in `parts` and files in `package`, and OpenLesson joins
 * the texts into config.json, while OpenDemoLesson fills the map from a folder on disk. Both end
 * in StartPackage, which waits for the lesson scene, so the steps that use Scene() have to come
 * after it.
 */
#include "support/LessonTest.h"

#include "platform/Scenes.h"
#include "services/StudyManager.h"

#include <QBuffer>
#include <QDirIterator>

LessonTest::LessonTest()
{
    SyncReferenceData();
    SignInAs(Demo::Teacher);
}

void LessonTest::AddPart(const QString& type, const QMap<QString, QByteArray>& files, const QString& more)
{
    // The count is taken before this part is appended, so the first part gets "part0" and the
    // second "part1".
    const QString folder = QString("part%1").arg(parts.size());
    // `type` and `more` go in as raw JSON, unescaped. The three-argument arg() fills all places in
    // one pass, so a percent sign in `more` stays as it is.
    parts << QString(R"({"type":"%1","path":"%2"%3})").arg(type, folder, more.isEmpty() ? "" : ',' + more);
    for (auto file = files.begin(); file != files.end(); ++file)
        package.insert(folder + '/' + file.key(), file.value());
}

void LessonTest::OpenLesson()
{
    package.insert("config.json", QString(R"({"parts":[%1]})").arg(parts.join(',')).toUtf8());
    StartPackage();
}

void LessonTest::OpenDemoLesson(int id)
{
    const QDir folder(SourcePath(QString("demo/data/lessons/%1").arg(id)));
    for (QDirIterator file(folder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        package.insert(folder.relativeFilePath(path), ReadFile(path));
    }
    // StartPackage takes the zip's path from `lesson` and hands it to the study service, so the id
    // must be set first.
    lesson.id = id;
    StartPackage();
}

void LessonTest::StartPackage()
{
    ZipEntries entries;
    for (auto file = package.begin(); file != package.end(); ++file)
        entries.push_back({file.key(), file.value()});
    WriteZip(lesson.ZipPath(), entries);
    StudyManager::Instance->SetLesson(lesson);
    StudyManager::Instance->StartLesson();
    ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "LessonScene"; }));
}

void LessonTest::SkipToContents()
{
    // The host makes one game to a frame.
    Advance(0.25s);
    Scene().PlayBegin();
    Scene().PlayContents();
    Settle();
}

void LessonTest::PlayLesson()
{
    OpenLesson();
    SkipToContents();
}

void LessonTest::PlayPart(const QString& type, const QByteArray& questions, QMap<QString, QByteArray> files)
{
    // `files` is a copy, so this replaces a questions.json in it without touching the caller's
    // map.
    files.insert("questions.json", questions);
    AddSlide();
    AddPart(type, files);
    AddSlide();
    PlayLesson();
    Scene().NextPart();
    Settle();
}

void LessonTest::PlayDemoPart(const QString& type)
{
    OpenDemoLesson(1);
    SkipToContents();
    const auto& all = StudyManager::Instance->LessonPlay()->parts;
    const auto found = std::ranges::find_if(all, [&](const auto& part) { return part->type == type; });
    // With no match the index equals the number of parts, and it is left to JumpToPart to refuse
    // it.
    ASSERT_TRUE(Scene().JumpToPart(int(found - all.begin())));
    Advance(4s);
    ASSERT_EQ(Scene().GetCurrentPart()->type, type) << "The part was skipped";
}

bool LessonTest::UnderLessonButtons(const QRectF& place)
{
    const std::initializer_list<const SceneObject*> buttons{
        Scene().nextButton, Scene().prevButton, Scene().menuButton, Scene().guideButton};
    return std::ranges::any_of(
        buttons, [&](const SceneObject* button) { return IsInSight(button) && SceneRect(button).intersects(place); });
}

QByteArray LessonTest::Png(const QColor& color, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    // The buffer is still closed here; the image writer opens it for writing.
    image.save(&buffer, "png");
    return buffer.data();
}

QByteArray LessonTest::Media(const QString& name)
{
    return ReadFile(SourcePath("tests/support/media/" + name));
}
