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

// The clip that stands in for a begin video that breaks off brings the labels in afresh, with nothing left moving
// from the first time.
TEST_F(FramingVideoTest, ABeginVideoThatBreaksOffBringsTheLabelsInOnceMore)
{
    InstallGradeFile(&Grade::begin, AppConstants::AssetGradeBegin, Media("green-25s.mp4"));
    AllowWarning("Cannot play");
    OpenLesson();
    Scene().PlayBegin();
    EXPECT_TRUE(Plays("beginPanel"));
    // Halfway through the name's slide.
    Advance(2s);
    auto* name = Find<Label>("lessonNameLabel");
    EXPECT_GT(name->LocalX(), -2000);
    EXPECT_LT(name->LocalX(), 0);
    Q_EMIT Find<FramingVideoPanel>("beginPanel")->videoPlayer->failed();
    EXPECT_TRUE(Plays("beginPanel"));
    EXPECT_EQ(ClipOf("beginPanel"), "begin-1.mp4");
    Advance(1s);
    EXPECT_EQ(name->LocalX(), -2000);
    Advance(1.5s);
    EXPECT_EQ(name->LocalX(), 0);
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

// A downloaded outro that breaks off gives way to the clip, whose own time brings the credits, once; and a clip that
// breaks off behind the credits does not start them again.
TEST_F(FramingVideoTest, AnOutroThatBreaksOffStartsTheCreditsOnce)
{
    InstallGradeFile(&Grade::outro, AppConstants::AssetGradeOutro, Media("green-25s.mp4"));
    AllowWarning("Cannot play");
    OpenLesson();
    Scene().PlayOutro();
    EXPECT_TRUE(Plays("outroPanel"));
    EXPECT_EQ(ClipOf("outroPanel"), "asset_grade_outro18.mp4");
    VideoPlayer& player = *Find<FramingVideoPanel>("outroPanel")->videoPlayer;
    Q_EMIT player.failed();
    EXPECT_TRUE(Plays("outroPanel"));
    EXPECT_EQ(ClipOf("outroPanel"), "outro-grade.mp4");
    Advance(5s);
    EXPECT_EQ(Scene().PartType(), LessonPartType::CREDIT);
    Advance(3s);
    EXPECT_TRUE(IsShown("nextButton"));

    Q_EMIT player.failed();
    Advance(20s);
    EXPECT_TRUE(IsShown("nextButton"));
    EXPECT_EQ(Logged("CREDIT"), 1);
}

} // namespace
