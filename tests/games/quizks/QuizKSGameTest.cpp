/*
 * Plays the quiz that allows one pick for each question and ends on a rank. Questions come in the
 * order of the file. A pick locks the main button, is scored after 2 s and gives way to the next
 * question after 6 s, while a skip moves on at once and scores nothing. The tests read the tallies
 * as one text, so a single comparison covers answered and right questions alike. Leaving must drop
 * what is still waiting, which the tests prove by letting the clock run on.
 */
#include "games/quizks/QuizKSGame.h"
#include "games/quizks/MoveXAnim.h"
#include "support/LessonTest.h"

namespace {

using testing::Contains;
using testing::Not;

// Made straight on the lesson fixture, as these questions come without sounds.
class QuizKSGameTest : public LessonTest
{
protected:
    // Questions "Câu 1" ... whose right answer is "Đúng 1" ... among three wrong ones.
    static QByteArray Numbered(int count)
    {
        // Number and correctness are part of each text, so a test can tap "Đúng 3" or "Sai 3a"
        // wherever the shuffle has put it.
        QStringList questions;
        for (int i = 1; i <= count; ++i)
            questions << QString(R"({"q":"Câu %1","a":["Sai %1a","Đúng %1","Sai %1b","Sai %1c"],"r":"2"})").arg(i);
        return QString(R"({"data":[%1]})").arg(questions.join(',')).toUtf8();
    }

    static QuizKSGame* Game() { return Find<QuizKSGame>(); }
    static bool CanPressMain() { return FindItem("skipButton")->isEnabled(); }
    // Answered count, its percentage, right count and its percentage, parted by bars: "2/3| 66%
    // |1/3| 33% ". A percentage is "0%" until it is first written and has spaces around it from
    // then on.
    static QString Tallies()
    {
        return TextOf("completeCountLabel") + '|' + TextOf("completePercentLabel") + '|' + TextOf("resultCountLabel")
            + '|' + TextOf("resultPercentLabel");
    }
    static AnswerItem* Answer(const QString& text)
    {
        for (AnswerItem* item : std::as_const(Game()->boxAnswer->items)) {
            if (item->IsActive() && item->Data().answer == text)
                return item;
        }
        return nullptr;
    }
    // Counts the buttons on show, since the unused ones stay in the list but are hidden.
    static int ShownAnswers()
    {
        return int(std::ranges::count_if(Game()->boxAnswer->items, [](AnswerItem* item) { return item->IsActive(); }));
    }
};

TEST_F(QuizKSGameTest, OnePickForEachQuestionIsScoredOnItsTimetable)
{
    PlayPart("6",
        R"({"data":[{"q":"1 + 1?","a":["hai","ba","bốn","năm"],"r":"1"},{"q":"2 + 3?","a":["sáu","năm"],"r":"2"},)"
        R"({"q":"3 + 4?","a":["bảy","tám"],"r":"1"}]})");
    EXPECT_EQ(TextOf("leftQuestionLabel"), "3");
    EXPECT_EQ(Tallies(), "0/3|0%|0/3|0%");
    EXPECT_EQ(TextOf("skipButton"), "Bỏ Qua");
    // The tallies slide in from beyond the screen's edge.
    EXPECT_GE(Find<MoveXAnim>()->LocalX(), 1500);
    Advance(1s);
    EXPECT_DOUBLE_EQ(Find<MoveXAnim>()->LocalX(), 444);
    Tap("ba");
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    EXPECT_FALSE(CanPressMain());
    EXPECT_EQ(Game()->btnSkipColor->Color(), Game()->endColor);
    // The right answer, tapped after a wrong one. It must change nothing: the right count is still
    // 0/3 when the first pick is scored.
    Tap("hai");
    Advance(1.9s);
    EXPECT_EQ(Tallies(), "0/3|0%|0/3|0%");
    Advance(0.1s);
    EXPECT_EQ(Tallies(), "1/3| 33% |0/3|0%");
    EXPECT_EQ(PlayingSounds().filter("sounds/wrong-").size(), 1);
    // With the 2 s before it this makes 5.9 s since the pick, just short of the change at 6 s.
    Advance(3.9s);
    EXPECT_EQ(TextOf("mainQuestionLabel"), "1 + 1?");
    EXPECT_FALSE(CanPressMain());
    Advance(0.1s);
    EXPECT_EQ(TextOf("mainQuestionLabel"), "2 + 3?");
    EXPECT_EQ(TextOf("leftQuestionLabel"), "2");
    EXPECT_TRUE(CanPressMain());
    EXPECT_EQ(Game()->btnSkipColor->Color(), Game()->defaultColor);
    EXPECT_EQ(ShownAnswers(), 2);

    Advance(1s);
    // This text was a wrong answer to the first question and is the right one here, so the buttons
    // must have taken their new data.
    Tap("năm");
    Advance(2s);
    // Percentages are cut, not rounded: 2 of 3 is 66.
    EXPECT_EQ(Tallies(), "2/3| 66% |1/3| 33% ");
    EXPECT_EQ(PlayingSounds().filter("sounds/right-").size(), 1);
    Advance(4s);
    EXPECT_EQ(TextOf("leftQuestionLabel"), "1");

    // Skipping the last question ends the game and leaves both tallies alone. One right of three
    // is the lowest rank.
    Tap("Bỏ Qua");
    EXPECT_EQ(Tallies(), "2/3| 66% |1/3| 33% ");
    EXPECT_TRUE(IsShown("endGame"));
    EXPECT_EQ(TextOf("skipButton"), "Tiếp Theo");
    EXPECT_TRUE(CanPressMain());
    EXPECT_EQ(TextOf("textRankLabel"), "");
    // The rank is filled in a moment after the panel appears, so its text is still empty in the
    // check above.
    Advance(0.25s);
    EXPECT_EQ(TextOf("textRankLabel"), Game()->strRank[0]);
    EXPECT_TRUE(Game()->rank->GetSprite());
    Tap("skipButton");
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(QuizKSGameTest, TheRankFollowsTheShareOfRightAnswers)
{
    // Shares are taken in single precision, where 13 of 20 is still 0.65.
    const struct
    {
        // The pairs lie close to where the rank changes: 80 percent gives 3, 70 and 65 give 2, 60
        // and 50 give 1, and 40 gives 0.
        int rights, total, rank, percent;
    } cases[] = {{8, 10, 3, 80}, {7, 10, 2, 70}, {6, 10, 1, 60}, {5, 10, 1, 50}, {4, 10, 0, 40}, {13, 20, 2, 65},
        {2, 3, 2, 66}, {0, 3, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(QuizKSGame::RankOf(c.rights, c.total), c.rank) << c.rights << "/" << c.total;
        EXPECT_EQ(QuizKSGame::PercentOf(c.rights, c.total), c.percent) << c.rights << "/" << c.total;
    }

    PlayPart("6", Numbered(10));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(TextOf("leftQuestionLabel"), QString::number(11 - i));
        Advance(1s);
        // Eight right picks and then two wrong ones, which makes 8 of 10 and the top rank.
        Tap(QString(i <= 8 ? "Đúng %1" : "Sai %1a").arg(i));
        // Six seconds bring the next question or, after the tenth, the end panel.
        Advance(6s);
    }
    EXPECT_EQ(Tallies(), "10/10| 100% |8/10| 80% ");
    EXPECT_TRUE(IsShown("endGame"));
    EXPECT_EQ(Game()->RankLevel(), 3);
    Advance(0.25s);
    EXPECT_EQ(TextOf("textRankLabel"), "Xuất sắc! Cả lớp thật tuyệt vời!");
    Screenshot("quizks-end");
    Tap("Học tiếp");
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(QuizKSGameTest, SkippingEveryQuestionScoresNothing)
{
    PlayPart("6", Numbered(3));
    for (int i = 0; i < 3; ++i)
        Tap("skipButton");
    // The first percentage has its spaces, so it was written again with the same value, while the
    // one for right answers was never touched.
    EXPECT_EQ(Tallies(), "0/3| 0% |0/3|0%");
    // The count of questions left stops at 1, because the last question is still the one on show.
    EXPECT_EQ(TextOf("leftQuestionLabel"), "1");
    EXPECT_TRUE(IsShown("endGame"));
    EXPECT_EQ(Game()->RankLevel(), 0);
    // The answers stay locked behind the end panel.
    EXPECT_TRUE(Game()->boxAnswer->blocker->IsActive());
}

TEST_F(QuizKSGameTest, LeavingInTheMiddleLeavesNothingBehindAndAReturnStartsClean)
{
    PlayPart("6", Numbered(2));
    Tap("Đúng 1");
    // The pick is scored but its next question is due only 4 s later, so the game is left with a
    // step still waiting.
    Advance(2s);
    EXPECT_EQ(TextOf("resultCountLabel"), "1/2");
    Press(Qt::Key_Right);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
    EXPECT_THAT(PlayingSounds(), Not(Contains("sounds/typing")));
    EXPECT_EQ(PartIndex(), 2);
    Advance(10s);

    Press(Qt::Key_Left);
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_EQ(TextOf("mainQuestionLabel") + '|' + TextOf("skipButton"), "Câu 1|Bỏ Qua");
    EXPECT_EQ(Tallies(), "0/2|0%|0/2|0%");
    EXPECT_TRUE(CanPressMain());
    EXPECT_FALSE(Game()->boxAnswer->blocker->IsActive());
    // Past the 6 s of the old pick: had its step survived, the question would have changed to the
    // second one here.
    Advance(10s);
    EXPECT_EQ(TextOf("mainQuestionLabel"), "Câu 1");

    // A slide cut short does not move where the next one ends.
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    // The slide is stopped on its way. If the next one took its end from where the tallies stand
    // now, it would not finish at 444.
    Advance(0.1s);
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    Advance(1s);
    EXPECT_DOUBLE_EQ(Find<MoveXAnim>()->LocalX(), 444);
}

TEST_F(QuizKSGameTest, APartWithoutQuestionsIsSkippedAndPlaysNoEarlierOnes)
{
    AddPart("6", {{"a.json", Numbered(1)}});
    AddPart("6", {{"a.json", R"({"data":[]})"}});
    AddSlide();
    PlayLesson();
    // The empty part must not show this question again, which is what leftover data would do.
    EXPECT_EQ(TextOf("mainQuestionLabel"), "Câu 1");
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 2);
    EXPECT_EQ(Scene().PartType(), LessonPartType::PHOTO_SLIDE);
}

TEST_F(QuizKSGameTest, TheSampleLessonPlays)
{
    PlayDemoPart("6");
    Advance(1s);
    EXPECT_EQ(TextOf("mainQuestionLabel"), "Đèn giao thông có mấy màu?");
    EXPECT_EQ(TextOf("leftQuestionLabel"), "8");
    Screenshot("quizks-question");
}

TEST_F(QuizKSGameTest, LongTextsFitTheirCards)
{
    const QString answer = QString("Em nắm tay người lớn, nhìn trái rồi nhìn phải. ").repeated(3).left(99);
    // Three whole repeats, not cut short as the answers are.
    const QString question = QString("Khi muốn sang đường ở nơi đông xe cộ, chúng mình cần làm những gì? ").repeated(3);
    PlayPart("6",
        QString(R"({"data":[{"q":"%1","a":["%2a","%2b","%2c","%2d"],"r":"1"},{"q":"%1","a":["%2a","%2b"],"r":"1"}]})")
            .arg(question, answer)
            .toUtf8());
    Advance(3s);
    Screenshot("quizks-long");
    Tap(answer + 'b');
    Advance(0.5s);
    Screenshot("quizks-clock");
    Advance(4.5s);
    Screenshot("quizks-wrong");
    // Measured 5 s after the pick, while the first question with its four answers is still on
    // show.
    for (Label* label : {Game()->mainQuestionLabel, Answer(answer + 'a')->contentLabel})
        EXPECT_LE(label->property("paintedHeight").toDouble(), label->height());
    // Completes the 6 s, so the next tap answers the second question.
    Advance(1s);
    Tap(answer + 'a');
    Advance(5s);
    Screenshot("quizks-right");
    // Half a second after the end panel comes at 6 s, when the rank is filled in. One right of two
    // gives rank 1.
    Advance(1.5s);
    Screenshot("quizks-end-low");
}

} // namespace
