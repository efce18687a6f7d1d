/*
 * Runs whole lessons through the lesson scene and checks what decides which part is on screen:
 * skipped parts, title cards, part music, the touch blocker and the idle buttons. Each test queues
 * its parts first, starts the lesson, then moves the stepped clock with Advance and reads the
 * scene's state. The times are cumulative, so a changed Advance shifts the checks that follow it
 * in the same test.
 */
#include "core/AppConstants.h"
#include "data/Repositories.h"
#include "platform/Scenes.h"
#include "screens/settings/ChangeInformationPanel.h"
#include "services/AudioManager.h"
#include "services/StudyManager.h"
#include "support/LessonTest.h"

namespace {

class LessonSceneTest : public LessonTest
{
protected:
    // Gives the lesson's grade a downloaded title file.
    void InstallChapterFile(const QString& name, const QByteArray& content)
    {
        // The address must be in the grade before the file is written, because the target path is
        // built from the grade's id and that address.
        Grade grade = *GradeRepository::Instance().FindOneById(lesson.grade_id);
        grade.chapter = "https://example.org/" + name;
        GradeRepository::Instance().Update(grade);
        WriteFile(AppConstants::GetAssetFileDir(AppConstants::AssetGradeChapter(grade.id), grade.chapter), content);
    }
};

TEST_F(LessonSceneTest, PartsPlayInOrderAndBrokenOnesSkipExactlyOne)
{
    // The parts get the indexes 0 to 6. Only 0, 2 and 6 are entered: 1 has no files, 3 is null, 4
    // has pictures without numbers for names, and 5 points outside. Part 6 is entered although its
    // 1.png cannot be read as a picture.
    AddSlide();
    AddPart("PhotoSlide");
    AddSlide();
    parts << "null";
    AddPart("PhotoSlide", {{"a.JPG", Png()}, {"b.jpeg", Png()}});
    parts << R"({"type":"PhotoSlide","path":"../outside"})";
    AddPart("PhotoSlide", {{"1.png", "not a picture"}});
    // A real picture lies in the outside folder, so part 5 is passed over for its path and not for
    // want of a picture.
    WritePicture(AppConstants::ExtractDir() + "outside/1.png");
    PlayLesson();
    EXPECT_TRUE(device.screenAwake);
    EXPECT_EQ(TextOf("lessonTitleLabel"), "An toàn giao thông\nLớp 1_Bài 7");

    Tap("prevButton");
    EXPECT_EQ(PartIndex(), 0);
    Tap("nextButton");
    EXPECT_EQ(PartIndex(), 2);
    Tap("nextButton");
    EXPECT_EQ(PartIndex(), 6);
    EXPECT_EQ(Logged("zor.lesson: PHOTO_SLIDE 6"), 1);
    // The three refused jumps are one before the list, the null part, and one past the last index,
    // 6. The next tap still goes on from part 6.
    EXPECT_FALSE(Scene().JumpToPart(-1) || Scene().JumpToPart(3) || Scene().JumpToPart(8));
    Tap("nextButton");
    EXPECT_EQ(Scene().PartType(), LessonPartType::OUTTRO);
    EXPECT_FALSE(IsShown("nextButton") || IsShown("menuButton") || IsShown("infoPanel"));
}

TEST_F(LessonSceneTest, ATitleCardHoldsItsPartForFourSecondsAndCanBeLeft)
{
    // The stray blanks are there on purpose: the card shows the title trimmed, with each run of
    // spaces made one.
    AddSlide(R"("title":"  Đi bộ  an toàn ")");
    AddPart("4", {{"q.json", R"({"data":[{"q":"?"}]})"}}, R"("title":"Ai nhanh, ai đúng?")");
    AddSlide(R"("title":"Cuối")");
    PlayLesson();
    Advance(3.9s);
    EXPECT_TRUE(IsShown("Đi bộ an toàn"));
    Screenshot("title-card");
    Tap("nextButton");
    // Leaving the first card early must also end its sound, so just one intro sound plays under
    // the second card.
    EXPECT_EQ(PlayingSounds().filter("sounds/intro-").size(), 1);
    Advance(3.9s);
    EXPECT_TRUE(IsShown("Ai nhanh, ai đúng?"));
    Advance(0.1s);
    EXPECT_TRUE(IsShown("quizPanel"));
    EXPECT_FALSE(IsShown("Ai nhanh, ai đúng?"));

    // The first tap leaves the quiz for the last part's title card and the second leaves that
    // card. The four seconds then show that the abandoned card does not bring up its slide behind
    // the outro.
    Tap("nextButton");
    Tap("nextButton");
    Advance(4s);
    EXPECT_EQ(Scene().PartType(), LessonPartType::OUTTRO);
    EXPECT_FALSE(IsShown("photoSlidePanel"));
}

TEST_F(LessonSceneTest, AGradesOwnPictureOrVideoCarriesTheTitle)
{
    AddSlide(R"("title":"Một")");
    InstallChapterFile("chapter.PNG", Png(Qt::green));
    PlayLesson();
    EXPECT_EQ(Grab().pixelColor(300, 650), QColor(Qt::green));

    // A video that cannot be played must still let the part begin. The grade is changed before the
    // lesson is set again, and the jump to part 0 brings the title card back.
    for (const QByteArray& video : {Media("red-blue-1s.mp4"), QByteArray("broken")}) {
        InstallChapterFile("chapter.mp4", video);
        StudyManager::Instance->SetLesson(lesson);
        Scene().JumpToPart(0);
        EXPECT_TRUE(IsShown("partTitleVideoPanel"));
        EXPECT_TRUE(WaitUntil([] { return IsShown("photoSlidePanel"); }));
    }
}

TEST_F(LessonSceneTest, EveryTitleCardCanBeMade)
{
    AddSlide();
    PlayLesson();
    // Goes through the whole settings list, so a layout that does not load as a title card fails
    // here even if no other test shows it.
    for (const PartTitleSetting* setting : std::as_const(Scene().partTitlePanel->settings))
        EXPECT_TRUE(Instantiate<PartTitleComponent>(Assets::LayoutNow(setting->assetRef), &Scenes::Root()));
}

TEST_F(LessonSceneTest, PartMusicTakesTwoChannelsAndEndsWithItsPart)
{
    const QByteArray tune = ReadFile(SourcePath("assets/sounds/trumpet.ogg"));
    AddPart("PhotoSlide", {{"1.png", Png()}, {"a.OGG", tune}, {"b.ogg", tune}, {"c.ogg", tune}, {"d.ogg", tune}});
    AddPart("PhotoSlide", {{"1.png", Png()}, {"late.ogg", tune}});
    AddSlide();
    OpenLesson();
    // The path is given with backslashes, so b.ogg stays silent only if both kinds of separator
    // are treated alike. It is added before the part starts choosing its music.
    Scene().AddIgnorePath(QString(lesson.DataPath() + "part0/b.ogg").replace('/', '\\'));
    SkipToContents();
    Advance(0.3s);
    Screenshot("part-music");
    EXPECT_EQ(PlayingSounds().size(), 2);
    // Which two of a, c and d play is left open; only the number and the absence of b are fixed.
    EXPECT_EQ(PlayingSounds().filter(QRegularExpression("^[acd]\\.")).size(), 2);
    Tap("Nhạc 2");
    EXPECT_TRUE(AudioManager::Instance->MusicChannel(1)->IsMuted());
    EXPECT_FALSE(AudioManager::Instance->MusicChannel(0)->IsMuted());

    // The second step leaves the part with late.ogg at once, so neither part's tune may be left
    // over, only one sound from the music folder.
    Scene().NextPart();
    Scene().NextPart();
    Advance(0.5s);
    EXPECT_THAT(PlayingSounds(), testing::ElementsAre(testing::Truly([](auto& s) { return s.startsWith("music/"); })));
    EXPECT_FALSE(IsShown("Nhạc 1"));
}

// The settings' sign-out in a lesson lets go of it at once, and its scene goes at the end of the frame. A title card
// whose time runs out within that frame must not start a part that is gone. The stepped clock always ends a frame
// before the next alarm, so the test lets go of the lesson without asking for the next scene.
TEST_F(LessonSceneTest, ATitleCardWhoseLessonIsGoneStartsNothing)
{
    AddSlide(R"("title":"Một")");
    AddSlide();
    PlayLesson();
    StudyManager::Instance->Release();
    // 4.5 s runs past the card's four seconds while no lesson is held.
    Advance(4.5s);
    EXPECT_FALSE(IsShown("photoSlidePanel"));
    ReturnToSignIn();
    Advance(0.1s);
    EXPECT_EQ(Scenes::CurrentName(), "SignInScene");
}

TEST_F(LessonSceneTest, TheBlockerFollowsItsTimersAndNeverOutlastsAPart)
{
    AddSlide();
    AddSlide();
    PlayLesson();
    // The two-second timer survives the two calls after it: the block they leave standing stops
    // the tap and is lifted when the timer ends.
    Scene().DisableTouched(2);
    Scene().EnableTouched(true);
    Scene().EnableTouched(false);
    Tap("nextButton");
    EXPECT_EQ(PartIndex(), 0);
    Advance(2s);
    EXPECT_FALSE(IsShown("disableTouch"));

    Scene().DisableTouched(1);
    // The key gets past the blocker, and the change of part drops both the block and its
    // one-second timer. Otherwise that timer would lift the untimed block set next, which must
    // still stand two seconds later.
    Press(Qt::Key_PageDown);
    EXPECT_FALSE(IsShown("disableTouch"));
    Scene().EnableTouched(false);
    Advance(2s);
    EXPECT_TRUE(IsShown("disableTouch"));
}

TEST_F(LessonSceneTest, TheButtonsFadeWhenIdleAndAStillSlideStopsTheClock)
{
    AddSlide();
    PlayLesson();
    Advance(5s);
    EXPECT_EQ(Scene().nextButton->opacity(), 1);
    Advance(0.5s);
    EXPECT_EQ(Scene().nextButton->opacity(), 0);
    // With the buttons faded and a still picture there is nothing left to animate, so the clock
    // must stop until the mouse moves.
    EXPECT_FALSE(Clock::IsTicking());
    Hover({300, 300});
    Advance(0.5s);
    EXPECT_EQ(Scene().menuButton->opacity(), 1);
}

} // namespace
