/*
 * Plays quiz parts of type "4" in a lesson and checks what the class sees and hears at set
 * moments. A test loads its questions, taps an option or the main button by its text, moves time
 * on with Advance, then reads labels, looks and sounds. Two ways through a question are covered: a
 * pick, which is judged after a delay, and a reveal with "Đáp Án", which counts nothing. The
 * checks depend on the time already spent, so an added or moved Advance shifts the moments after
 * it.
 */
#include "games/tnds/TNDSGame.h"
#include "support/LessonTest.h"

namespace {

using testing::Contains;
using testing::Not;

class TNDSGameTest : public LessonTest
{
protected:
    // The right option counts from one and may come as text or as a number: "1" makes "hai" right
    // in the first question, 2 makes "năm" right in the second.
    void PlayTwoQuestions()
    {
        PlayPart(
            "4", R"({"data":[{"q":"1 + 1?","a":["hai","ba","bốn"],"r":"1"},{"q":"2 + 3?","a":["sáu","năm"],"r":2}]})");
    }

    static AnswerItem* Answer(const QString& text)
    {
        // Inactive items are passed over, so a null result means that no option on show has this
        // text. Callers that use the result at once must be sure the option is there.
        for (AnswerItem* item : std::as_const(Find<TNDSGame>()->boxAnswer->items)) {
            if (item->IsActive() && item->Data().answer == text)
                return item;
        }
        return nullptr;
    }

    static bool CanPressMain() { return FindItem("skipButton")->isEnabled(); }
};

TEST_F(TNDSGameTest, WrongPickLetsTheClassTryAgain)
{
    PlayTwoQuestions();
    Advance(1s);
    Tap("ba");
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    Advance(1.9s);
    // The verdict comes two seconds after the tap: nothing is counted at 1.9 s, one wrong pick at
    // 2.0 s.
    EXPECT_EQ(TextOf("wrongLabel"), "0");
    Advance(0.1s);
    EXPECT_EQ(TextOf("wrongLabel"), "1");
    EXPECT_EQ(PlayingSounds().filter("sounds/wrong-").size(), 1);
    // The wrong option blinks every half second, from 2.0 s to 4.5 s after the tap, and rests on
    // Wrong at 5.0 s. The tap on "hai" in each round falls within the blinking and must be lost,
    // so the right count is still 0 afterwards.
    for (const auto look : {AnswerItem::Wrong, AnswerItem::Default, AnswerItem::Wrong, AnswerItem::Default,
             AnswerItem::Wrong, AnswerItem::Default}) {
        EXPECT_EQ(Answer("ba")->CurrentLook(), look);
        Tap("hai");
        Advance(0.5s);
    }
    EXPECT_EQ(Answer("ba")->CurrentLook(), AnswerItem::Wrong);
    EXPECT_EQ(TextOf("rightLabel"), "0");
    EXPECT_FALSE(CanPressMain());

    Tap("hai");
    Advance(2s);
    EXPECT_EQ(TextOf("rightLabel"), "1");
    EXPECT_EQ(PlayingSounds().filter("sounds/right-").size(), 1);
}

TEST_F(TNDSGameTest, RightPicksLeadToTheEndAndTapsInTheGapDoNothing)
{
    PlayTwoQuestions();
    Tap("hai");
    Advance(5.5s);
    // These two taps fall between the questions. The next question still comes 7 s after the right
    // pick (5.5 + 1.4 + 0.1), and the final score shows that neither tap was counted.
    Tap("hai");
    Tap("ba");
    Advance(1.4s);
    EXPECT_EQ(TextOf("mainQuestionLabel"), "1 + 1?");
    Advance(0.1s);
    EXPECT_EQ(TextOf("mainQuestionLabel"), "2 + 3?");
    EXPECT_FALSE(Answer("bốn") || Answer("hai") || Answer("ba"));
    Advance(1.9s);
    EXPECT_FALSE(CanPressMain());
    Advance(0.1s);
    EXPECT_TRUE(CanPressMain());

    Tap("năm");
    Advance(2s);
    // Both counters are read as one text: "20" is two right and none wrong.
    EXPECT_EQ(TextOf("rightLabel") + TextOf("wrongLabel"), "20");
    EXPECT_TRUE(IsShown("endGame"));
    EXPECT_EQ(TextOf("skipButton"), "Tiếp Theo");
    // At the end the main button has its new words but takes no press; the way on is the end
    // panel's "Học tiếp".
    EXPECT_FALSE(CanPressMain());
    Tap("Học tiếp");
    EXPECT_EQ(PartIndex(), 2);

    Press(Qt::Key_Left);
    EXPECT_EQ(TextOf("rightLabel") + TextOf("skipButton") + TextOf("mainQuestionLabel"), "0Đáp Án1 + 1?");
    EXPECT_FALSE(IsShown("endGame"));
}

TEST_F(TNDSGameTest, RevealsCountNothingAndEndOnAWorkingButton)
{
    PlayTwoQuestions();
    Tap("Đáp Án");
    EXPECT_EQ(Answer("hai")->CurrentLook(), AnswerItem::Right);
    // A pick after the reveal must not be judged; the "00" at the end of the test proves it.
    Tap("ba");
    Advance(3s);
    EXPECT_EQ(TextOf("mainQuestionLabel"), "2 + 3?");
    Advance(0.1s);
    // The Right look of the revealed option must not carry over to the next question.
    EXPECT_EQ(Answer("sáu")->CurrentLook(), AnswerItem::Default);
    EXPECT_EQ(Answer("năm")->CurrentLook(), AnswerItem::Default);

    Tap("Đáp Án");
    EXPECT_EQ(TextOf("skipButton"), "Tiếp Theo");
    Advance(2.9s);
    // Joined with "or", so both must be false: just before three seconds there is neither an end
    // panel nor a live button.
    EXPECT_FALSE(IsShown("endGame") || CanPressMain());
    Advance(0.1s);
    EXPECT_EQ(TextOf("rightLabel") + TextOf("wrongLabel"), "00");
    Tap("skipButton");
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(TNDSGameTest, AQuestionWithoutARightAnswerCanStillBeLeft)
{
    PlayPart("4", R"({"data":[{"q":"?","a":["x","y"],"r":"02"}]})");
    Tap("y");
    Advance(5s);
    Tap("Đáp Án");
    Advance(3s);
    EXPECT_TRUE(IsShown("endGame"));
}

TEST_F(TNDSGameTest, LeavingWhileTheQuestionIsTypedSilencesIt)
{
    PlayDemoPart("4");
    Advance(0.5s);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/typing"));
    Press(Qt::Key_Right);
    EXPECT_THAT(PlayingSounds(), Not(Contains("sounds/typing")));
    EXPECT_THAT(PlayingSounds(), Not(Contains("sounds/tap")));
}

TEST_F(TNDSGameTest, LongTextsFitTheirCards)
{
    // The answer is cut to 99 characters, so that one more letter makes two different options of
    // 100 characters each.
    const QString answer = QString("Em nắm tay người lớn, nhìn trái rồi nhìn phải. ").repeated(3).left(99);
    const QString question = QString("Khi muốn sang đường ở nơi đông xe cộ, chúng mình cần làm những gì? ").repeated(3);
    PlayPart("4",
        QString(R"({"data":[{"q":"%1","a":["%2a","%2b","Chạy thật nhanh","Đứng chờ","Thừa"],"r":"1"}]})")
            .arg(question, answer)
            .toUtf8());
    Advance(3s);
    // Only four of the five options find a place; the fifth is dropped.
    EXPECT_FALSE(Answer("Thừa"));
    Tap(answer + 'b');
    Advance(0.5s);
    Screenshot("tnds-clock");
    Advance(4.5s);
    Screenshot("tnds-wrong");
    // paintedHeight is the height the text really takes up, so a text that spills out of its label
    // fails here.
    for (Label* label : {Find<TNDSGame>()->mainQuestionLabel, Answer(answer + 'a')->contentLabel})
        EXPECT_LE(label->property("paintedHeight").toDouble(), label->height());
    Tap(answer + 'a');
    Advance(3.4s);
    Screenshot("tnds-end");
}

} // namespace
