/*
 * Drives lesson parts that hold films, alone or mixed with pictures, by keys, taps, swipes, mouse
 * and passing time, and checks which part, item and film time come of it. PlayParts sets the parts
 * between two slides and opens the first, so index 0 is the opening slide and the closing slide
 * follows the last given part. Controls and Player then find a panel's controls by its object
 * name, and Plays waits for the film to start. Advance moves the time on by a set amount, while
 * WaitUntil waits for what players and music do in their own time.
 */
#include "lesson/video/PhotoSlideVideoPanel.h"
#include "lesson/video/VideoStoryPanel.h"
#include "platform/Stage.h"
#include "services/AudioManager.h"
#include "support/LessonTest.h"

#include <QTest>

namespace {

class VideoPartTest : public LessonTest
{
protected:
    // Plays them as part 1, after a slide.
    void PlayParts(
        const std::vector<std::pair<QString, QMap<QString, QByteArray>>>& videoParts, const QString& more = {})
    {
        AddSlide();
        for (const auto& [type, files] : videoParts)
            AddPart(type, files, more);
        // Gives the last film part a neighbour to leave to: with one part given, going on from it
        // makes PartIndex() 2.
        AddSlide();
        PlayLesson();
        Scene().NextPart();
        Settle();
    }

    // The panel must exist and hold a VideoControls at some depth below it, as both pointers are
    // dereferenced at once.
    static VideoControls& Controls(const QString& panel)
    {
        return *Find<SceneObject>(panel)->findChild<VideoControls*>();
    }
    static VideoPlayer& Player(const QString& panel) { return *Controls(panel).videoPlayer; }
    // Polls because a film does not play at the moment its part opens. Most tests assert this
    // first, so that a film that never starts ends the test before its time is read.
    static bool Plays(const QString& panel)
    {
        return WaitUntil([&] { return Player(panel).IsPlaying(); });
    }
    static bool MusicPlays() { return AudioManager::Instance->IsBackgroundPlaying(); }
};

TEST_F(VideoPartTest, TheKeysSkipThroughTheStoryAndOnlyItsEndLeavesIt)
{
    PlayParts({{"Video", {{"a.mp4", Media("green-25s.mp4")}, {"b.mp4", Media("red-blue-1s.mp4")}}}});
    ASSERT_TRUE(Plays("videoStoryPanel"));
    EXPECT_TRUE(Player("videoStoryPanel").Path().endsWith("a.mp4"));
    // Used again after the part has been left and reopened, so the panel has to keep the same
    // player object.
    VideoPlayer& player = Player("videoStoryPanel");
    // Each key skips 10 s. The third would reach 30 s in a film of 25 s, so it stops at the end
    // and still does not leave the part.
    for (const double expected : {10, 20, 25}) {
        Press(Qt::Key_Right);
        EXPECT_NEAR(player.Time(), expected, 0.5);
        EXPECT_EQ(PartIndex(), 1);
    }
    EXPECT_EQ(TextOf("timer"), "00:25");
    EXPECT_TRUE(Controls("videoStoryPanel").IsCompleted());
    // At the end there is nothing left to skip, so this key goes on to the closing slide. The
    // second file, b.mp4, is not shown in between.
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 2);

    Press(Qt::Key_Left);
    EXPECT_EQ(PartIndex(), 1);
    ASSERT_TRUE(Plays("videoStoryPanel"));
    // Coming back starts the film afresh; a completed state kept from the last visit would let the
    // next forward key leave at once.
    EXPECT_FALSE(Controls("videoStoryPanel").IsCompleted());
    // At 4 s a step back has less than its full length to go, so it stops at 0 and does not fall
    // through to the previous part.
    player.SetTime(4);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(player.Time(), 0);
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_FALSE(MusicPlays());
}

TEST_F(VideoPartTest, APauseShowsTheSignAndKeepsTheBarWhichOtherwiseSlidesAway)
{
    PlayParts({{"Video", {{"a.mp4", Media("green-25s.mp4")}}}});
    ASSERT_TRUE(Plays("videoStoryPanel"));
    VideoControls& bar = Controls("videoStoryPanel");
    Press(Qt::Key_Down);
    EXPECT_FALSE(Player("videoStoryPanel").IsPlaying());
    EXPECT_TRUE(IsShown("centerButton") && IsShown("playButton"));
    EXPECT_FALSE(IsShown("pauseButton"));
    Screenshot("video-paused");
    // Longer than the 5.3 s after which the bar of a playing film is gone, so only the pause can
    // be what keeps it here.
    Advance(6s);
    EXPECT_EQ(bar.LocalY(), 55);

    Tap("centerButton");
    EXPECT_TRUE(Player("videoStoryPanel").IsPlaying());
    EXPECT_FALSE(IsShown("centerButton"));
    // The bar still stands at 55 after 5 s of playing, then takes at most 0.3 s to slide to -55,
    // out of sight. Any mouse movement brings it back as quickly.
    Advance(5s);
    EXPECT_EQ(bar.LocalY(), 55);
    Advance(0.3s);
    EXPECT_EQ(bar.LocalY(), -55);
    EXPECT_FALSE(IsInSight(&bar));
    Hover({640, 300});
    Advance(0.3s);
    EXPECT_EQ(bar.LocalY(), 55);
}

TEST_F(VideoPartTest, ABrokenVideoAfterAGoodOneTakesTwoKeysToLeave)
{
    PlayParts({{"Video", {{"a.mp4", Media("green-25s.mp4")}}}, {"Video", {{"a.mp4", "not a video"}}}});
    AllowWarning("a.mp4");
    ASSERT_TRUE(Plays("videoStoryPanel"));
    // The button leaves in the middle of a film, where a key would only skip 10 s.
    Tap("nextButton");
    EXPECT_EQ(PartIndex(), 2);
    // The keys are pressed only once the failure is known. The first is then used up without
    // leaving the part, and the second moves on.
    ASSERT_TRUE(WaitUntil([] { return Logged("Cannot play the video") > 0; }));
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 2);
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 3);
}

TEST_F(VideoPartTest, AStoryWithoutAVideoIsSkippedAndATimedOneWaitsForTheDialog)
{
    // A picture is no film for this type of part, so part 1 has nothing to play and the lesson is
    // on the closing slide already.
    PlayParts({{"Video", {{"a.png", Png()}}}});
    EXPECT_EQ(PartIndex(), 2);

    // Empties the first lesson, so that the timed part comes to stand at index 1 again.
    parts.clear();
    package.clear();
    PlayParts({{"Video", {{"a.mp4", Media("green-25s.mp4")}}}}, R"("display_countdown":1)");
    Advance(1s);
    EXPECT_TRUE(IsShown("setCountDownModal"));
    EXPECT_FALSE(Player("videoStoryPanel").IsPrepared());
    // The remote's keys find no film to skip through yet.
    Press(Qt::Key_PageDown);
    Press(Qt::Key_PageDown);
    EXPECT_EQ(PartIndex(), 1);
    // Stands for the teacher's answer in the dialog. Only now is the film loaded, and the same key
    // that did nothing before skips to 10 s.
    Scene().SetCountDown(90);
    EXPECT_TRUE(Plays("videoStoryPanel"));
    EXPECT_TRUE(IsShown("countDownPanel"));
    Press(Qt::Key_PageDown);
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_NEAR(Player("videoStoryPanel").Time(), 10, 0.5);
}

TEST_F(VideoPartTest, PicturesAndVideosTakeTurnsWithTheMusic)
{
    PlayParts({{"Photoslide&Video",
        {{"a.png", Png(Qt::red)}, {"b.mp4", Media("green-25s.mp4")}, {"c.png", Png(Qt::blue)}, {"d.txt", "x"}}}});
    const PhotoSlideVideoPanel& panel = *PhotoSlideVideoPanel::Instance;
    // The text file is left out, so three of the four files count as items.
    EXPECT_EQ(panel.LessonFiles().size(), 3);
    EXPECT_TRUE(IsShown("slideView"));
    EXPECT_FALSE(IsShown("videoControl"));
    EXPECT_TRUE(WaitUntil(MusicPlays));

    // The buttons move by whole items, even when a film has only just begun.
    Tap("nextButton");
    EXPECT_EQ(panel.CurrentIndex(), 1);
    ASSERT_TRUE(Plays("photoSlideVideoPanel"));
    EXPECT_FALSE(MusicPlays());
    EXPECT_FALSE(IsShown("slideView"));
    Screenshot("photo-and-video");
    // Forward keys skip through a video before they leave it.
    Press(Qt::Key_Right);
    EXPECT_EQ(panel.CurrentIndex(), 1);
    EXPECT_NEAR(Player("photoSlideVideoPanel").Time(), 10, 0.5);

    Tap("nextButton");
    // Gives the cross-fade time to end. The index changes at once, but the pixel has its pure
    // colour only when the fade is over.
    Advance(1s);
    EXPECT_EQ(panel.CurrentIndex(), 2);
    EXPECT_EQ(Grab().pixelColor(640, 360), QColor(Qt::blue));
    EXPECT_TRUE(MusicPlays());
    Press(Qt::Key_Left);
    EXPECT_EQ(panel.CurrentIndex(), 1);
    ASSERT_TRUE(Plays("photoSlideVideoPanel"));
    // On a film the back key rewinds and stays on the item; it takes the button to get to the
    // picture before it.
    Press(Qt::Key_Left);
    EXPECT_EQ(panel.CurrentIndex(), 1);
    Tap("prevButton");
    Advance(1s);
    EXPECT_EQ(panel.CurrentIndex(), 0);
    EXPECT_EQ(Grab().pixelColor(640, 360), QColor(Qt::red));
    Tap("prevButton");
    EXPECT_EQ(PartIndex(), 0);
}

TEST_F(VideoPartTest, APartThatOpensOnAVideoShowsItFirst)
{
    PlayParts({{"Photoslide&Video", {{"1.mp4", Media("red-blue-1s.mp4")}, {"2.png", Png(Qt::blue)}}}});
    ASSERT_TRUE(Plays("photoSlideVideoPanel"));
    EXPECT_FALSE(IsShown("slideView"));
    // Waits for the film of 1 s to run out, so that a single key is enough to move on to the
    // picture.
    EXPECT_TRUE(WaitUntil([] { return Controls("photoSlideVideoPanel").IsCompleted(); }));
    Press(Qt::Key_Right);
    Advance(1s);
    EXPECT_EQ(Grab().pixelColor(640, 360), QColor(Qt::blue));
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(VideoPartTest, TimedPicturesShareTheTimeAndTheCountdownRestsDuringAVideo)
{
    // A QMap is ordered by its keys, so the items follow their names and 3.mp4 has index 2.
    QMap<QString, QByteArray> files;
    for (const QString name : {"1.png", "2.png", "3.mp4", "4.png", "5.png", "6.mp4"})
        files.insert(name, name.endsWith(".png") ? Png() : Media("green-25s.mp4"));
    PlayParts({{"Photoslide&Video", files}}, R"("display_countdown":1,"type_countdown":1,"display_timer":40)");
    const PhotoSlideVideoPanel& panel = *PhotoSlideVideoPanel::Instance;
    Advance(4.1s);
    EXPECT_TRUE(IsShown("slideCountDownPanel"));
    // The 40 s are shared by the four pictures alone: 40 / 4 = 10. With the two films counted in,
    // it would be less than 7.
    EXPECT_EQ(panel.GetSlideSleepDurationPerImage(), 10);
    Advance(10s);
    EXPECT_EQ(panel.CurrentIndex(), 1);
    Advance(10s);
    EXPECT_EQ(panel.CurrentIndex(), 2);
    // Noted on arriving at the film and compared after it. The 30 s in between must neither turn
    // the item nor take anything off the countdown.
    const QString shown = Scene().slideCountDownPanel->text->Text();
    EXPECT_FALSE(IsShown("slideCountDownPanel"));
    Advance(30s);
    EXPECT_EQ(panel.CurrentIndex(), 2);
    Tap("nextButton");
    EXPECT_EQ(Scene().slideCountDownPanel->text->Text(), shown);
    EXPECT_TRUE(IsShown("slideCountDownPanel"));
}

// The teacher is on the film before the timed start comes: the film plays on undisturbed, and the music and the
// countdown wait for the next picture.
TEST_F(VideoPartTest, ATimedStartThatFindsAVideoLeavesItToPlay)
{
    PlayParts({{"Photoslide&Video", {{"a.png", Png()}, {"b.mp4", Media("green-25s.mp4")}, {"c.png", Png()}}}},
        R"("display_countdown":1,"type_countdown":1,"display_timer":20)");
    const PhotoSlideVideoPanel& panel = *PhotoSlideVideoPanel::Instance;
    // Moves to the film well before the timed start. The next 3.8 s bring the time to 4.3 s, past
    // the 4.1 s after which the test above finds the countdown shown.
    Advance(0.5s);
    Press(Qt::Key_PageDown);
    ASSERT_TRUE(Plays("photoSlideVideoPanel"));
    Advance(3.8s);
    EXPECT_FALSE(IsShown("slideCountDownPanel"));
    EXPECT_FALSE(WaitUntil(MusicPlays, 1s));
    Advance(15s);
    EXPECT_EQ(panel.CurrentIndex(), 1);
    EXPECT_TRUE(Player("photoSlideVideoPanel").IsPlaying());

    Tap("nextButton");
    EXPECT_EQ(panel.CurrentIndex(), 2);
    EXPECT_TRUE(IsShown("slideCountDownPanel"));
    EXPECT_TRUE(WaitUntil(MusicPlays));
    Advance(1s);
    // The countdown begins only with this picture: 20 s less the one that has passed, and nothing
    // for the time spent on the film.
    EXPECT_EQ(Scene().slideCountDownPanel->text->Text(), "00:19");
    // Two pictures share 20 s, so each has 10 s. After 1 + 9.2 = 10.2 s the last one is over and
    // the part ends, with time left on the countdown.
    Advance(9.2s);
    EXPECT_EQ(PartIndex(), 2);
}

// Two quick presses make one move, as the slideshow makes one turn of them: the item on record is the one on screen,
// and the next press shows the picture after it.
TEST_F(VideoPartTest, TwoPressesWithinACrossFadeMoveOneItem)
{
    PlayParts({{"Photoslide&Video",
        {{"a.png", Png(Qt::red)}, {"b.png", Png(Qt::green)}, {"c.png", Png(Qt::blue)},
            {"d.mp4", Media("red-blue-1s.mp4")}}}});
    const PhotoSlideVideoPanel& panel = *PhotoSlideVideoPanel::Instance;
    for (const auto& [color, index] : {std::pair{Qt::green, 1}, {Qt::blue, 2}}) {
        Press(Qt::Key_Right);
        // Puts the second press inside the running fade. Were it counted, the first round would
        // end on index 2 and blue instead of 1 and green.
        Advance(0.1s);
        Tap("nextButton");
        Advance(1s);
        EXPECT_EQ(panel.CurrentIndex(), index);
        EXPECT_EQ(Grab().pixelColor(640, 360), QColor(color));
    }
}

// A finger on the timeline rewinds the film. It is no swipe, which would leave a film that has ended.
TEST_F(VideoPartTest, AFingerDraggedAlongTheTimelineRewindsAndStaysOnTheFilm)
{
    PlayParts({{"Photoslide&Video", {{"a.mp4", Media("green-25s.mp4")}, {"b.png", Png()}}},
        {"Video", {{"a.mp4", Media("green-25s.mp4")}}}});
    // The first panel belongs to part 1 and the second to part 2; NextPart at the end of each
    // round leads from one to the other.
    for (const QString panel : {"photoSlideVideoPanel", "videoStoryPanel"}) {
        const int part = PartIndex();
        ASSERT_TRUE(Plays(panel));
        // Three skips reach the end of a 25 s film. The drag has to start from there, because a
        // completed film is one that a swipe would leave.
        for (int skip = 0; skip < 3; ++skip)
            Press(Qt::Key_Right);
        ASSERT_TRUE(Controls(panel).IsCompleted());

        const Slider& timeline = *Controls(panel).seeker;
        const QPointF row(0, timeline.height() / 2);
        const auto at
            = [&](double share) { return timeline.mapToScene(row + QPointF(timeline.width() * share, 0)).toPoint(); };
        // Ends at a fifth of the width, about 5 s into the film, hence the limit of 8 s below.
        Swipe(at(0.9), at(0.2));
        EXPECT_EQ(PartIndex(), part) << panel.toStdString();
        // While the story part is shown, the other panel has no current item and reports -1.
        EXPECT_EQ(PhotoSlideVideoPanel::Instance->CurrentIndex(), panel == "videoStoryPanel" ? -1 : 0);
        EXPECT_LT(timeline.Value(), 8);
        EXPECT_TRUE(WaitUntil([&] { return Player(panel).Time() < 8; }));
        EXPECT_TRUE(Plays(panel));

        Scene().NextPart();
        Settle();
    }
}

// While the teacher holds the timeline the film stands at the time she points to, and plays on from there when she
// lets go.
TEST_F(VideoPartTest, TheFilmFollowsTheTimelineWhileItIsHeld)
{
    PlayParts({{"Video", {{"a.mp4", Media("green-25s.mp4")}}}});
    ASSERT_TRUE(Plays("videoStoryPanel"));
    Press(Qt::Key_Down);
    const Slider& timeline = *Controls("videoStoryPanel").seeker;
    // Counts the share between points half a height in from either end, where the middle of a
    // round handle as high as the slider can reach.
    const auto at = [&](double share) {
        return timeline
            .mapToScene({timeline.height() / 2 + (timeline.width() - timeline.height()) * share, timeline.height() / 2})
            .toPoint();
    };
    QTest::mousePress(&Stage::Instance(), Qt::LeftButton, {}, at(0.2));
    QTest::mouseMove(&Stage::Instance(), at(0.62));
    Settle();
    // 0.62 of 25 s is 15.5 s, which the timer cuts down to 00:15.
    EXPECT_NEAR(Player("videoStoryPanel").Time(), 15.5, 0.3);
    EXPECT_EQ(TextOf("timer"), "00:15");
    EXPECT_FALSE(Player("videoStoryPanel").IsPlaying());
    QTest::mouseRelease(&Stage::Instance(), Qt::LeftButton, {}, at(0.62));
    Settle();
    // The film was paused before the timeline was touched, and letting go starts it all the same.
    // The wider tolerance below allows for the time it has played since.
    EXPECT_TRUE(Plays("videoStoryPanel"));
    EXPECT_NEAR(Player("videoStoryPanel").Time(), 15.5, 1);
}

TEST_F(VideoPartTest, AHundredQuickJumpsBetweenVideoPartsLeaveTheLastOnePlaying)
{
    PlayParts({{"Video", {{"a.mp4", Media("green-25s.mp4")}}},
        {"Photoslide&Video", {{"b.mp4", Media("red-blue-1s.mp4")}}}, {"Video", {{"c.mp4", Media("red-blue-1s.mp4")}}}});
    for (int jump = 0; jump < 100; ++jump) {
        // Does not wait for any film to start, so a jump can come while the one before is still
        // loading. The last value of jump is 99, and 99 % 3 = 0 gives part 1.
        Scene().JumpToPart(1 + jump % 3);
        Settle();
    }
    // The hundredth went to the first of them.
    ASSERT_TRUE(Plays("videoStoryPanel"));
    // Parts 1 and 3 use the same panel, so only the path tells whether the right film is playing
    // in it.
    EXPECT_TRUE(Player("videoStoryPanel").Path().endsWith("a.mp4"));
    EXPECT_FALSE(Player("photoSlideVideoPanel").IsPrepared());
}

} // namespace
