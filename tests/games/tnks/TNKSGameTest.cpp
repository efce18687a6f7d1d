#include "games/tnks/TNKSGame.h"
#include "support/LessonTest.h"

namespace {

using testing::Contains;

class TNKSGameTest : public LessonTest
{
protected:
    // `count` questions that all offer "Chọn A" to "Chọn D", so that a vote does not depend on their random order.
    static QByteArray Survey(int count, const QString& finals)
    {
        QStringList questions;
        for (int i = 1; i <= count; ++i)
            questions << QString(R"({"q":"Câu %1","a":["Chọn A","Chọn B","Chọn C","Chọn D"]})").arg(i);
        return QString(R"({"data":[%1],"final":%2})").arg(questions.join(','), finals).toUtf8();
    }
    static constexpr auto FourFinals = R"(["Kết quả A","Kết quả B","Kết quả C","Kết quả D"])";

    static TNKSGame* Game() { return Find<TNKSGame>(); }
    static bool CanPressMain() { return FindItem("skipButton")->isEnabled(); }
    static QString Votes()
    {
        QString votes;
        for (const Label* label : std::as_const(Game()->choosedAnswerLabels))
            votes += label->Text();
        return votes;
    }
    static double TextOpacity(int row) { return Game()->boxAnswer->items[row]->answerLabel->opacity(); }
    static void Vote(const QString& letter)
    {
        Tap("Chọn " + letter);
        Advance(1s);
        Tap("skipButton");
    }
    // The page as the class sees it once its numbers are in: letter, votes, share and result text.
    static QString Page()
    {
        Advance(0.2s);
        return TextOf("answerTypeLabel") + '|' + TextOf("countChooseLabel") + '|' + TextOf("percentLabel") + '|'
            + TextOf("contentFinalLabel");
    }
};

TEST_F(TNKSGameTest, EachChoiceIsAVoteForItsLetter)
{
    PlayPart("5", Survey(3, FourFinals));
    EXPECT_EQ(TextOf("leftQuestionLabel"), "3");
    EXPECT_EQ(TextOf("skipButton"), "Bỏ Qua");
    Tap("Chọn B");
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    EXPECT_EQ(Votes(), "0100");
    EXPECT_EQ(TextOf("skipButton"), "Tiếp Theo");
    EXPECT_TRUE(IsShown("blocker"));
    Tap("Chọn C");
    Advance(0.5s);
    EXPECT_EQ(Votes(), "0100");
    EXPECT_DOUBLE_EQ(TextOpacity(1), 1);
    EXPECT_DOUBLE_EQ(TextOpacity(0), 0);
    EXPECT_EQ(PlayingSounds().filter("sounds/answer-").size(), 0);
    Advance(0.5s);
    EXPECT_EQ(PlayingSounds().filter("sounds/answer-").size(), 1);
    EXPECT_FALSE(Game()->blocker->IsActive());

    Tap("skipButton");
    EXPECT_EQ(TextOf("leftQuestionLabel") + TextOf("skipButton"), "2Bỏ Qua");
    EXPECT_DOUBLE_EQ(TextOpacity(0), 1);
    Vote("B");
    Vote("A");
    EXPECT_EQ(Votes(), "1200");
    EXPECT_EQ(TextOf("leftQuestionLabel"), "0");
    EXPECT_TRUE(IsShown("boxFinal"));
    EXPECT_FALSE(IsShown("boxAnswer"));

    EXPECT_EQ(Page(), "Đáp Án: B|2|66%|Kết quả B");
    Screenshot("tnks-result");
    Tap("skipButton");
    EXPECT_EQ(TextOf("countChooseLabel") + TextOf("percentLabel"), "");
    Advance(0.1s);
    EXPECT_EQ(TextOf("countChooseLabel") + TextOf("percentLabel"), "1");
    EXPECT_EQ(Page(), "Đáp Án: A|1|33%|Kết quả A");
    Tap("skipButton");
    EXPECT_EQ(Page(), "Đáp Án: C|0|0%|Kết quả C");
    Tap("skipButton");
    EXPECT_EQ(Page(), "Đáp Án: D|0|0%|Kết quả D");
    // The last page: the button flashes before it leads on.
    EXPECT_FALSE(CanPressMain());
    Advance(2s);
    EXPECT_TRUE(CanPressMain());
    Tap("skipButton");
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(TNKSGameTest, AnEmptyResultTextEndsThePages)
{
    // Votes C 2, A 1, B 0, D 0; the pages, and whether each flashes the button as the last.
    const struct
    {
        const char* finals;
        QStringList pages;
        QList<bool> last;
    } cases[] = {
        {R"(["Kết quả A","Kết quả B","",""])",
            {"Đáp Án: C|2|66%|", "Đáp Án: A|1|33%|Kết quả A", "Đáp Án: B|0|0%|Kết quả B"}, {false, false, true}},
        {R"(["Kết quả A","Kết quả B"])", {"Đáp Án: C|2|66%|", "Đáp Án: A|1|33%|Kết quả A"}, {false, true}},
        {R"([])", {"Đáp Án: C|2|66%|"}, {false}},
    };
    for (const auto& c : cases) {
        parts.clear();
        package.clear();
        PlayPart("5", Survey(3, c.finals));
        Vote("C");
        Vote("C");
        Vote("A");
        for (int page = 0; page < c.pages.size(); ++page) {
            EXPECT_EQ(Page(), c.pages[page]) << c.finals;
            EXPECT_EQ(CanPressMain(), !c.last[page]) << c.finals << page;
            Advance(2s);
            Tap("skipButton");
        }
        EXPECT_EQ(PartIndex(), 2) << c.finals;
    }
}

TEST_F(TNKSGameTest, PassedQuestionsAndEmptyRowsCountNoVote)
{
    PlayPart("5", R"({"data":[{"q":"Một","a":["x","  ","z"]},{"q":"Hai","a":["x","y","","w"]}],"final":["A","B"]})");
    EXPECT_FALSE(IsShown("  "));
    EXPECT_EQ(Game()->boxAnswer->items[1]->IsActive() + Game()->boxAnswer->items[2]->IsActive(), 1);
    Tap("z");
    Advance(1s);
    Tap("skipButton");
    EXPECT_FALSE(Game()->boxAnswer->items[3]->IsActive() && TextOf("mainQuestionLabel") == "Một");
    Tap("skipButton");
    EXPECT_EQ(Votes(), "0010");
    EXPECT_EQ(Page(), "Đáp Án: C|1|100%|");
    // The last question was passed, and the button still says so.
    EXPECT_EQ(TextOf("skipButton"), "Bỏ Qua");

    // Equal votes keep the letters' order.
    EXPECT_EQ(TNKSGame::Ranking({{{0, 1}, {1, 2}, {2, 0}, {3, 2}}}).front().indexGate, 1);
    EXPECT_EQ(TNKSGame::Ranking({{{0, 1}, {1, 2}, {2, 0}, {3, 2}}})[1].indexGate, 3);
    EXPECT_EQ(TNKSGame::PercentText(0, 0), "0%");
}

TEST_F(TNKSGameTest, LeavingInTheMiddleLeavesNothingBehindAndAReturnStartsClean)
{
    PlayPart("5", Survey(2, FourFinals));
    Tap("Chọn D");
    Advance(0.5s);
    Press(Qt::Key_Right);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
    EXPECT_EQ(PartIndex(), 2);
    Advance(5s);
    EXPECT_EQ(PlayingSounds().filter("sounds/answer-").size(), 0);

    Press(Qt::Key_Left);
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_EQ(Votes() + TextOf("skipButton") + TextOf("leftQuestionLabel"), "0000Bỏ Qua2");
    EXPECT_FALSE(Game()->blocker->IsActive() || Game()->boxAnswer->blocker->IsActive() || IsShown("boxFinal"));
    EXPECT_DOUBLE_EQ(TextOpacity(0), 1);
    Vote("A");
    Vote("A");
    Tap("skipButton");
    Press(Qt::Key_Left);
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_EQ(Votes() + TextOf("skipButton"), "0000Bỏ Qua");
    EXPECT_TRUE(CanPressMain());
    EXPECT_FALSE(IsShown("boxFinal"));
}

TEST_F(TNKSGameTest, APartWithoutQuestionsIsSkippedAndPlaysNoEarlierOnes)
{
    AddPart("5", {{"a.json", Survey(1, FourFinals)}});
    AddPart("5", {{"a.json", R"({"final":["A"]})"}});
    AddSlide();
    PlayLesson();
    EXPECT_EQ(TextOf("mainQuestionLabel"), "Câu 1");
    Press(Qt::Key_Right);
    EXPECT_EQ(Scene().PartType(), LessonPartType::PHOTO_SLIDE);
}

TEST_F(TNKSGameTest, TheSampleLessonPlays)
{
    PlayDemoPart("5");
    Advance(2s);
    EXPECT_EQ(TextOf("leftQuestionLabel"), "5");
    Screenshot("tnks-question");
    Tap(Game()->boxAnswer->items[0]);
    Advance(1s);
    Screenshot("tnks-chosen");
}

TEST_F(TNKSGameTest, LongTextsFitTheirCards)
{
    const QString answer = QString("Em nắm tay người lớn, nhìn trái rồi nhìn phải. ").repeated(3).left(99);
    const QString question = QString("Khi muốn sang đường ở nơi đông xe cộ, chúng mình cần làm những gì? ").repeated(3);
    PlayPart("5",
        QString(R"({"data":[{"q":"%1","a":["%2a","%2b","%2c","%2d"]}],"final":["%1","%1"]})")
            .arg(question, answer)
            .toUtf8());
    Advance(3s);
    Screenshot("tnks-long");
    Tap(answer + 'b');
    Advance(1s);
    Screenshot("tnks-long-chosen");
    for (const Label* label : {Game()->mainQuestionLabel, Game()->boxAnswer->items[0]->answerLabel})
        EXPECT_LE(label->property("paintedHeight").toDouble(), label->height());
    Tap("skipButton");
    Advance(1s);
    Screenshot("tnks-long-result");
    EXPECT_LE(Game()->contentFinalLabel->property("paintedHeight").toDouble(), Game()->contentFinalLabel->height());
}

} // namespace
