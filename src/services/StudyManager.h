// The current lesson: shows its card, downloads and unpacks its package, carries it into the lesson scene, and records
// it as learned. A downloaded package is only ever replaced by a complete new one, or deleted because it is broken.
#pragma once

#include "core/Singleton.h"
#include "data/LessonPlay.h"
#include "data/ReferenceRecords.h"
#include "services/UILessonDialog.h"

#include <map>

class StudyManager : public SceneObject, public Singleton<StudyManager>
{
    Q_OBJECT
    QML_ELEMENT

public:
    // Each is none when there is none, and must not be kept past the next SetLesson or Release.
    const ::Lesson* Lesson() const { return _lesson ? &*_lesson : nullptr; }
    const ::LessonPlay* LessonPlay() const { return _lessonPlay ? &*_lessonPlay : nullptr; }
    const ::Grade* Grade() const { return _grade ? &*_grade : nullptr; }
    // Looked up only for a lesson without a grade.
    const ::Thematic* Thematic() const { return _thematic ? &*_thematic : nullptr; }
    const ::SchoolLevel* SchoolLevel() const { return _schoolLevel ? &*_schoolLevel : nullptr; }

    // Makes the lesson current and looks up its grade, topic and school level, so the database must be open.
    void SetLesson(const ::Lesson& lesson);
    // SetLesson, and then the lesson's card.
    void PlayLesson(const ::Lesson& lesson);
    // Runs to its end even when the card is closed.
    Routine DownloadLesson(QPointer<UILessonDialog> dialog);
    // Unpacks the package in the background and then loads the lesson scene. Does nothing while it is at that already.
    // A release, another lesson or a change of scene meanwhile calls the start off.
    void StartLesson();
    void LessonCompleted();
    // Deletes what was unpacked. The package stays, and so do the grade, the topic and the school level.
    void Release();

    // The grade's number as the lesson player counts.
    static int GetGradeById(int grade_id, int schoolLevel = 0);

protected:
    void OnCreate() override;

private:
    // A failure is the disk's until the package is known to be at fault.
    enum class Unpacking { DiskFailure, NoRoom, BrokenPackage, Done };

    struct Download
    {
        std::optional<float> progress;
        QList<QPointer<UILessonDialog>> cards;
    };

    struct Start
    {
        ::Lesson lesson;
        QPointer<UILoadingDialog> notice;
        bool calledOff = false;
    };

    bool JoinDownload(UILessonDialog& card);
    static Unpacking Unpack(const QString& zipPath, const QString& folder);
    Unpacking ReadLessonPlay(const ::Lesson& lesson);
    void FinishStart(Unpacking outcome);
    void CallOffStart();

    std::optional<::Lesson> _lesson;
    std::optional<::LessonPlay> _lessonPlay;
    std::optional<::Grade> _grade;
    std::optional<::Thematic> _thematic;
    std::optional<::SchoolLevel> _schoolLevel;
    // Those under way, by lesson id.
    std::map<int, Download> _downloads;
    std::optional<Start> _start;
};
