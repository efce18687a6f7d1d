/*
 * Plays a photo part between two plain slides and checks how its pages turn by hand, on a timer
 * and from the timer dialog. PlaySlides gives each picture its own shade of blue and ShownPage
 * turns the shade back into a page number, so the tests see what is drawn and not only what the
 * slideshow reports. Parts 0 and 2 are the neighbours, which makes leaving the part at either end
 * visible in PartIndex.
 */
#include "lesson/slides/PhotoSlidePanel.h"
#include "support/LessonTest.h"
#include "ui/controls/InputField.h"

namespace {

class PhotoSlideTest : public LessonTest
{
protected:
    // Plays them as part 1, between two other slides.
    void PlaySlides(int count, const QString& more = {})
    {
        QMap<QString, QByteArray> files;
        // Names start at 8 so that four pictures run 8, 9, 10, 11, where sorting as text would put
        // 10 first. Picture i has blue 10 * i, so page 2 is drawn with blue 20 and read back as 20
        // / 10 = 2.
        for (int i = 0; i < count; ++i)
            files.insert(QString("%1.png").arg(i + 8), Png(QColor(0, 0, 10 * i)));
        AddSlide();
        AddPart("PhotoSlide", files, more);
        AddSlide();
        PlayLesson();
        Scene().NextPart();
        Settle();
    }

    // Read this only when no fade is running, since a blend of two pictures gives a shade between
    // theirs.
    static int ShownPage() { return Grab().pixelColor(640, 360).blue() / 10; }
    static QString Countdown() { return Scene().slideCountDownPanel->text->Text(); }
};

TEST_F(PhotoSlideTest, KeysButtonsAndSwipesTurnThePagesInNumberOrder)
{
    PlaySlides(4);
    // Each move is paired with the page it must lead to, starting from page 0. A swipe of 80
    // pixels is too short, one of 150 across and 200 down is too steep, and one of 150 across and
    // 40 down turns the page.
    const std::pair<std::function<void()>, int> moves[] = {
        {[] { Press(Qt::Key_Right); }, 1},
        {[] { Tap("nextButton"); }, 2},
        {[] {
             Swipe({600, 300}, {520, 300});
         },
            2},
        {[] {
             Swipe({600, 300}, {450, 500});
         },
            2},
        {[] {
             Swipe({600, 300}, {450, 340});
         },
            3},
        {[] {
             Swipe({450, 300}, {600, 300});
         },
            2},
        {[] { Press(Qt::Key_PageUp); }, 1},
        {[] { Tap("prevButton"); }, 0},
    };
    for (const auto& [move, page] : moves) {
        move();
        Advance(1s);
        EXPECT_EQ(ShownPage(), page);
    }
    // On the first page a swipe back leaves for the part before.
    Swipe({450, 300}, {600, 300});
    EXPECT_EQ(PartIndex(), 0);
}

// A teacher who presses on and at once back, to correct herself, stays in the part: while a picture fades in, the
// slideshow takes no move, and not the one past either end.
TEST_F(PhotoSlideTest, AMoveDuringTheFadeChangesNothingAtTheEndsToo)
{
    PlaySlides(3);
    const std::pair<std::function<void()>, std::function<void()>> corrections[] = {
        {[] { Press(Qt::Key_Right); }, [] { Press(Qt::Key_Left); }},
        {[] { Tap("nextButton"); }, [] { Tap("prevButton"); }},
        {[] {
             Swipe({600, 300}, {450, 300});
         },
            [] {
                Swipe({450, 300}, {600, 300});
            }},
    };
    for (const auto& [on, back] : corrections) {
        on();
        Advance(0.1s);
        back();
        Advance(1s);
        EXPECT_EQ(PartIndex(), 1);
        EXPECT_EQ(ShownPage(), 1);
        // Goes back to page 0 for the next pair; the assertion stops the test if that fails, as
        // later rounds would start from the wrong page.
        Press(Qt::Key_Left);
        Advance(1s);
        ASSERT_EQ(ShownPage(), 0);
    }

    Press(Qt::Key_Right);
    Advance(1s);
    Press(Qt::Key_Right);
    Advance(1s);
    ASSERT_EQ(ShownPage(), 2);
    // The same at the far end: page 1 is fading in when the second key comes. Taken as a move from
    // page 2, it would leave the part.
    Press(Qt::Key_Left);
    Advance(0.1s);
    Press(Qt::Key_Right);
    Advance(1s);
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_EQ(ShownPage(), 1);
    Press(Qt::Key_Right);
    Advance(1s);
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 2);
}

// A press that the fade ignored still starts the picture's wait again, or a part whose pictures are shorter than
// the fade would stop turning.
TEST_F(PhotoSlideTest, APressTheFadeIgnoredRestartsTheWait)
{
    // Two seconds a picture.
    PlaySlides(4, R"("display_countdown":1,"type_countdown":1,"display_timer":8)");
    // The time starts shortly after 4 s. The first key comes at 4.2 s and the ignored one at 4.3
    // s, so the page is due at 6.3 s. At 6.25 s the slideshow must still rest on page 1, although
    // two seconds have passed since the first key.
    Advance(4.2s);
    ASSERT_TRUE(IsShown("slideCountDownPanel"));
    Press(Qt::Key_Right);
    Advance(0.1s);
    Press(Qt::Key_Left);
    Advance(1.95s);
    const UIPhotoSlide* slideshow = PhotoSlidePanel::Instance->uiPhotoSlide;
    EXPECT_EQ(slideshow->CurrentPage(), 1);
    EXPECT_FALSE(slideshow->IsMoving());
    Advance(0.5s);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(PartIndex(), 1);
}

TEST_F(PhotoSlideTest, ATimedPartTurnsItsOwnPagesAndEnds)
{
    // 30 s shared by six pictures gives each of them 5 s.
    PlaySlides(6, R"("display_countdown":1,"type_countdown":1,"display_timer":30)");
    Advance(4s);
    EXPECT_FALSE(IsShown("slideCountDownPanel"));
    Advance(1.1s);
    EXPECT_EQ(Countdown(), "00:29");
    Advance(3.9s);
    EXPECT_EQ(ShownPage(), 0);
    Advance(3s);
    EXPECT_EQ(ShownPage(), 1);

    // A page turned by hand gets its full time; the countdown goes on.
    Press(Qt::Key_Right);
    Advance(4.9s);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(Countdown(), "00:18");
    // Page 2 was turned to at 12 s, so pages 3, 4 and 5 follow at 17, 22 and 27 s and the part
    // ends at 32 s. The last page ends it, about two seconds before the countdown would run out.
    Advance(15s);
    EXPECT_EQ(PartIndex(), 1);
    Advance(0.1s);
    EXPECT_EQ(PartIndex(), 2);
    EXPECT_FALSE(IsShown("slideCountDownPanel"));
}

// The teacher turns to the picture she wants in the first seconds: the start keeps it, and only then does the time
// begin to run.
TEST_F(PhotoSlideTest, TheTimedStartGoesOnFromThePictureTheTeacherTurnedTo)
{
    // Two seconds a picture.
    PlaySlides(4, R"("display_countdown":1,"type_countdown":1,"display_timer":8)");
    Press(Qt::Key_Right);
    Advance(0.5s);
    Press(Qt::Key_PageDown);
    Advance(3.5s);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_FALSE(IsShown("slideCountDownPanel"));

    Advance(0.2s);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_TRUE(IsShown("slideCountDownPanel"));
    Advance(1s);
    EXPECT_EQ(Countdown(), "00:07");
    // The time began just after 4 s on page 2, so page 3 comes just after 6 s and the part ends
    // just after 8 s, with half of the countdown unused.
    Advance(1.5s);
    EXPECT_EQ(ShownPage(), 3);
    Advance(1.5s);
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(PhotoSlideTest, TheTimerDialogChecksWhatIsTyped)
{
    PlaySlides(7, R"("display_countdown":1)");
    Advance(0.3s);
    Screenshot("timer-dialog");
    // Minutes are checked before seconds: with both unreadable, the toast is about the minutes.
    // 35791394 minutes and 9 seconds make 2147483649 seconds, two more than a 32-bit int holds.
    // Empty minutes pass, so the last case reaches the range check on the seconds.
    const std::array<QString, 3> cases[] = {
        {"0", "0", "Thời gian làm bài phải lớn hơn 0."},
        {"1,5", "x", "Định dạnh số phút làm bài không hợp lệ."},
        {"-1", "5", "Số phút làm bài phải lớn hơn hoặc bằng 0."},
        {"35791394", "9", "Định dạnh số phút làm bài không hợp lệ."},
        {"1", " ", "Định dạnh số giây làm bài không hợp lệ."},
        {"", "61", "Số giây làm bài phải trong khoảng từ 0 đến 60."},
    };
    for (const auto& [minutes, seconds, toast] : cases) {
        Find<InputField>("fieldMinute")->SetText(minutes);
        Find<InputField>("fieldSecond")->SetText(seconds);
        Tap("Bắt đầu");
        EXPECT_TRUE(IsShown(toast)) << toast.toStdString();
    }

    Tap("fieldMinute");
    // Blanks and a plus sign are accepted around the number. The arrow key belongs to the field
    // while it has the focus, and no picture turns while the dialog waits.
    Type(" +1 ");
    Press(Qt::Key_Right);
    Advance(20s);
    EXPECT_EQ(PhotoSlidePanel::Instance->uiPhotoSlide->CurrentPage(), 0);
    Find<InputField>("fieldSecond")->SetText("40");
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    Advance(1s);
    Screenshot("timer-running");
    EXPECT_EQ(Countdown(), "01:39");
    EXPECT_TRUE(IsShown("01:40"));
    // 1 minute 40 is 100 s; over seven pictures that is 14.28 s, cut down to tenths and not
    // rounded up to 14.3.
    EXPECT_EQ(PhotoSlidePanel::Instance->GetSlideSleepDurationPerImage(), 14.2);

    // Entering the same part again brings the dialog back with its fields reset.
    Scene().JumpToPart(1);
    Settle();
    EXPECT_EQ(TextOf("fieldMinute"), "0");
    Scene().NextPart();
    EXPECT_FALSE(IsShown("setCountDownModal") || IsShown("countDownPanel"));
}

TEST_F(PhotoSlideTest, TheClockCountsUp)
{
    auto* clock = Show<ClockPanel>("import Zor.Lesson; ClockPanelLayout {}");
    EXPECT_EQ(clock->text->Text(), "00:00");
    // 3661 s is 61 minutes and 1 second: the minutes run past 59 instead of turning into hours.
    Advance(3661s);
    EXPECT_EQ(clock->text->Text(), "61:01");
}

} // namespace
