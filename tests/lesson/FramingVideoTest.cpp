#include "core/AppConstants.h"
#include "data/Repositories.h"
#include "lesson/framing/FramingVideoPanels.h"
#include "support/LessonTest.h"

namespace {

class FramingVideoTest : public LessonTest
{
protected:
    FramingVideoTest() { AddSlide(); }

    static QString ClipOf(const QString& panel)
    {
        return QFileInfo(Find<FramingVideoPanel>(panel)->videoPlayer->Path()).fileName();
    }

    // Gives the lesson's grade a downloaded file to frame it with.
    void InstallGradeFile(QString Grade::*url, QString (*key)(int), const QByteArray& content)
    {
        Grade grade = *GradeRepository::Instance().FindOneById(lesson.grade_id);
        grade.*url = "https://example.org/frame.mp4";
        GradeRepository::Instance().Update(grade);
        WriteFile(AppConstants::GetAssetFileDir(key(grade.id), grade.*url), content);
    }

    static bool Plays(const QString& panel)
    {
        return WaitUntil([&] { return Find<FramingVideoPanel>(panel)->videoPlayer->IsPlaying(); });
    }
};

TEST_F(FramingVideoTest, TheClipsFollowTheGradeOrTheTopicsSchoolLevel)
{
    struct Case
    {
        int grade_id, thematic_id;
        QString intro, begin, outro;
    };
    for (const Case& c : {
             Case{18, 0, "intro-grade.mp4", "begin-1.mp4", "outro-grade.mp4"},
             Case{25, 0, "intro-grade.mp4", "begin-4.mp4", "outro-grade.mp4"},
             // An index beyond the clips takes the last; an unknown grade is still a grade.
             Case{31, 0, "intro-grade.mp4", "begin-3.mp4", "outro-grade.mp4"},
             Case{29, 0, "intro-grade.mp4", "begin-5.mp4", "outro-grade.mp4"},
             Case{0, 1, "intro-preschool.mp4", "begin-topic.mp4", "outro-preschool.mp4"},
             Case{0, 6, "intro-major.mp4", "begin-topic.mp4", "outro-major.mp4"},
             Case{0, 3, "intro-junior.mp4", "begin-topic.mp4", "outro-junior.mp4"},
             Case{0, 99, "intro-junior.mp4", "begin-topic.mp4", "outro-junior.mp4"},
         }) {
        SCOPED_TRACE(c.grade_id * 100 + c.thematic_id);
        lesson.grade_id = c.grade_id;
        lesson.thematic_id = c.thematic_id;
        OpenLesson();
        Settle();
        EXPECT_EQ(ClipOf("introPanel"), c.intro);
        Scene().PlayBegin();
        Settle();
        EXPECT_EQ(ClipOf("beginPanel"), c.begin);
        Scene().PlayOutro();
        Settle();
        EXPECT_EQ(ClipOf("outroPanel"), c.outro);
        Scene().GoToHomeScreen();
        Settle();
    }
}

TEST_F(FramingVideoTest, ADownloadedVideoPlaysAndABrokenOneGivesWayToTheClip)
{
    InstallGradeFile(&Grade::intro, AppConstants::AssetGradeIntro, Media("red-blue-1s.mp4"));
    OpenLesson();
    EXPECT_TRUE(Plays("introPanel"));
    EXPECT_EQ(ClipOf("introPanel"), "asset_grade_intro18.mp4");
    // Its end starts the begin screen.
    EXPECT_TRUE(WaitUntil([] { return Scene().PartType() == LessonPartType::BEGIN; }));
    Scene().GoToHomeScreen();
    Settle();

    InstallGradeFile(&Grade::intro, AppConstants::AssetGradeIntro, "not a video");
    AllowWarning("Cannot play");
    OpenLesson();
    EXPECT_TRUE(Plays("introPanel"));
    EXPECT_EQ(ClipOf("introPanel"), "intro-grade.mp4");
}

TEST_F(FramingVideoTest, AScreenWhoseClipCannotPlayGoesOnAsIfItHadEnded)
{
    AllowWarning("No clip");
    OpenLesson();
    for (const char* panel : {"beginPanel", "outroPanel"})
        Find<FramingVideoPanel>(panel)->setProperty(
            panel == QString("beginPanel") ? "videoAssetRefs" : "videoRefs", QStringList{"clips/none"});
    Scene().PlayBegin();
    Settle();
    EXPECT_TRUE(IsShown("nextButton"));
    EXPECT_EQ(TextOf("lessonNameLabel"), "An toàn giao thông");
    Scene().PlayOutro();
    Settle();
    EXPECT_EQ(Scene().PartType(), LessonPartType::CREDIT);
}

TEST_F(FramingVideoTest, TheBeginScreenBringsInItsLabelsAndWaitsForOneKeyAfterItsVideo)
{
    InstallGradeFile(&Grade::begin, AppConstants::AssetGradeBegin, Media("red-blue-1s.mp4"));
    OpenLesson();
    Scene().PlayBegin();
    // A key while the video plays does nothing. The video runs in real time and the labels on the stepped clock, so
    // this is asked at once: a slow machine may end a one-second video while the labels come in.
    Press(Qt::Key_Right);
    EXPECT_EQ(Scene().PartType(), LessonPartType::BEGIN);
    EXPECT_TRUE(Plays("beginPanel"));
    EXPECT_EQ(TextOf("lessonNumberLabel") + '|' + TextOf("lessonNameLabel"), "Bài 7|An toàn giao thông");
    auto* number = Find<Label>("lessonNumberLabel");
    auto* name = Find<Label>("lessonNameLabel");
    // Grade index 1: the number fades in while the name slides in from the left, both after 1.5 s.
    EXPECT_EQ(number->Alignment(), int(Qt::AlignVCenter | Qt::AlignLeft));
    EXPECT_EQ(number->LocalPosition(), QPointF(0, -250));
    EXPECT_EQ(name->Color(), QColor(179, 109, 243));
    EXPECT_EQ(name->LocalX(), -2000);
    Advance(1.5s);
    EXPECT_EQ(number->opacity(), 0);
    Advance(1s);
    EXPECT_EQ(number->opacity(), 1);
    EXPECT_EQ(name->LocalPosition(), QPointF(0, -370));
    EXPECT_FALSE(IsShown("thematicNameLabel"));

    EXPECT_TRUE(WaitUntil([] { return IsShown("nextButton"); }));
    Screenshot("begin-screen");
    Press(Qt::Key_Right);
    EXPECT_EQ(Scene().PartType(), LessonPartType::PHOTO_SLIDE);
    EXPECT_EQ(PartIndex(), 0);
}

TEST_F(FramingVideoTest, ATopicLessonNamesItsTopicOnTheBeginScreen)
{
    lesson.grade_id = 0;
    lesson.thematic_id = 1;
    OpenLesson();
    Scene().PlayBegin();
    EXPECT_TRUE(Plays("beginPanel"));
    EXPECT_EQ(TextOf("thematicNameLabel"), "Thế giới động vật");
    EXPECT_EQ(Find<Label>("lessonNameLabel")->size(), QSizeF(800, 300));
    Advance(3s);
    EXPECT_EQ(Find<Label>("thematicNameLabel")->opacity(), 0);
    Advance(1s);
    EXPECT_EQ(Find<Label>("thematicNameLabel")->opacity(), 1);
    EXPECT_TRUE(WaitUntil([] { return IsShown("nextButton"); }));
    Screenshot("begin-topic");
}

TEST_F(FramingVideoTest, TheOutroHandsOverToTheCreditsASecondBeforeItsEnd)
{
    OpenLesson();
    Scene().PlayOutro();
    EXPECT_TRUE(Plays("outroPanel"));
    // The clip lasts 6.2 s.
    Advance(4.9s);
    EXPECT_EQ(Scene().PartType(), LessonPartType::OUTTRO);
    Advance(0.1s);
    EXPECT_EQ(Scene().PartType(), LessonPartType::CREDIT);
    EXPECT_TRUE(IsShown("outroPanel"));
}

} // namespace
