/*
 * Plays survey parts of type "5", where a choice is a vote for its letter and no option is right
 * or wrong. A test answers or passes the questions, then turns the result pages with the same main
 * button, which show the letters from most votes to fewest. The tests follow the votes, the
 * button's words and colour, and the moment when the pages end and the next part begins. Page and
 * Vote both move the clock, so their time counts in the checks that follow them.
 */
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
        // The result texts go in as a ready JSON array, so a test can leave some empty or give
        // fewer than four.
        QStringList questions;
        for (int i = 1; i <= count; ++i)
            questions << QString(R"({"q":"Câu %1","a":["Chọn A","Chọn B","Chọn C","Chọn D"]})").arg(i);
        return QString(R"({"data":[%1],"final":%2})").arg(questions.join(','), finals).toUtf8();
    }
    static constexpr auto FourFinals = R"(["Kết quả A","Kết quả B","Kết quả C","Kết quả D"])";

    static TNKSGame* Game() { return Find<TNKSGame>(); }
    static bool CanPressMain() { return FindItem("skipButton")->isEnabled(); }
    static QColor FaceColour() { return Game()->btnSkipColor->Color(); }
    // One digit for each letter from A on: "0100" is a single vote for B. It reads clearly only
    // while no letter has ten votes.
    static QString Votes()
    {
        QString votes;
        for (const Label* label : std::as_const(Game()->choosedAnswerLabels))
            votes += label->Text();
        return votes;
    }
    static double TextOpacity(int row) { return Game()->boxAnswer->items[row]->answerLabel->opacity(); }
    // The second between the two taps is needed: a choice raises a blocker, and the main button
    // can be pressed only after it has gone.
    static void Vote(const QString& letter)
    {
        Tap("Chọn " + letter);
        Advance(1s);
        Tap("skipButton");
    }
    // The page as the class sees it once its numbers are in: letter, votes, share and result text.
    static QString Page()
    {
        // The numbers come in shortly after the page does, so reading at once would find them
        // empty. Each call uses up 0.2 s.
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
    // The blocker is up, so this second choice must neither add a vote nor replace the first.
    Tap("Chọn C");
    Advance(0.5s);
    EXPECT_EQ(Votes(), "0100");
    // Half a second after the choice only the chosen row still shows its text; the other rows have
    // faded to nothing.
    EXPECT_DOUBLE_EQ(TextOpacity(1), 1);
    EXPECT_DOUBLE_EQ(TextOpacity(0), 0);
    // The answer's sound starts in the second half of the second, not with the tap.
    EXPECT_EQ(PlayingSounds().filter("sounds/answer-").size(), 0);
    Advance(0.5s);
    EXPECT_EQ(PlayingSounds().filter("sounds/answer-").size(), 1);
    EXPECT_FALSE(Game()->blocker->IsActive());

    Tap("skipButton");
    EXPECT_EQ(TextOf("leftQuestionLabel") + TextOf("skipButton"), "2Bỏ Qua");
    // The faded texts must be back for the next question.
    EXPECT_DOUBLE_EQ(TextOpacity(0), 1);
    Vote("B");
    Vote("A");
    // Two votes for B and one for A, the three questions of the survey.
    EXPECT_EQ(Votes(), "1200");
    EXPECT_EQ(TextOf("leftQuestionLabel"), "0");
    EXPECT_TRUE(IsShown("boxFinal"));
    EXPECT_FALSE(IsShown("boxAnswer"));

    // B leads with 2 of 3 votes. The share is cut, not rounded: 66.67 becomes 66%, and A's 33.33
    // becomes 33%. C and D have no votes and follow in letter order.
    EXPECT_EQ(Page(), "Đáp Án: B|2|66%|Kết quả B");
    Screenshot("tnks-result");
    Tap("skipButton");
    // A new page starts with both numbers empty, so the last page's do not linger.
    EXPECT_EQ(TextOf("countChooseLabel") + TextOf("percentLabel"), "");
    Advance(0.1s);
    // The count is in first: "1" is A's single vote, and the share, which would bring a percent
    // sign, is still empty.
    EXPECT_EQ(TextOf("countChooseLabel") + TextOf("percentLabel"), "1");
    EXPECT_EQ(Page(), "Đáp Án: A|1|33%|Kết quả A");
    Tap("skipButton");
    EXPECT_EQ(Page(), "Đáp Án: C|0|0%|Kết quả C");
    Tap("skipButton");
    EXPECT_EQ(Page(), "Đáp Án: D|0|0%|Kết quả D");
    // No letter comes after the fourth, so its page does not flash the button.
    EXPECT_TRUE(CanPressMain());
    Tap("skipButton");
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(TNKSGameTest, AnEmptyResultTextEndsThePagesAndThePageBeforeItFlashesTheButtonOnce)
{
    // Votes C 2, A 1, B 0, D 0, the last question passed; the pages, and the one that flashes, if any.
    const struct
    {
        // Put into the JSON as it is, and printed with a failed check to tell the cases apart.
        const char* finals;
        // The pages in the order they are shown, in the form that Page returns.
        QStringList pages;
        // An index into pages, or -1 when the button stays live on each of them.
        int flashing;
    } cases[] = {
        // D's empty text comes next after B's page.
        {R"(["Kết quả A","Kết quả B","",""])",
            {"Đáp Án: C|2|66%|", "Đáp Án: A|1|33%|Kết quả A", "Đáp Án: B|0|0%|Kết quả B"}, 2},
        // D has no text at all.
        {R"(["Kết quả A","Kết quả B","Kết quả C"])",
            {"Đáp Án: C|2|66%|Kết quả C", "Đáp Án: A|1|33%|Kết quả A", "Đáp Án: B|0|0%|Kết quả B"}, 2},
        // The texts end after A's page, but B, next, has one: no flash.
        {R"(["Kết quả A","Kết quả B"])", {"Đáp Án: C|2|66%|", "Đáp Án: A|1|33%|Kết quả A"}, -1},
        // The first page is never the one that flashes.
        {R"(["Kết quả A"])", {"Đáp Án: C|2|66%|"}, -1},
    };
    for (const auto& c : cases) {
        // The fixture's lesson outlives a round of the loop, so each case empties it before
        // building its own; the part index checked at the end counts from a fresh lesson.
        parts.clear();
        package.clear();
        PlayPart("5", Survey(4, c.finals));
        Vote("C");
        Vote("C");
        Vote("A");
        // Passes the fourth question. It adds no vote, so C's share is 2 of 3, not 2 of 4.
        Tap("skipButton");
        for (int page = 0; page < c.pages.size(); ++page) {
            EXPECT_EQ(Page(), c.pages[page]) << c.finals;
            // On an ordinary page the button is live as soon as the page has been read, and one
            // press turns it.
            if (page != c.flashing) {
                EXPECT_TRUE(CanPressMain()) << c.finals << page;
                EXPECT_EQ(FaceColour(), Game()->defaultColor);
                Tap("skipButton");
                continue;
            }
            // Grey and deaf for two seconds from the press that showed the page, keeping its word; then once
            // more itself, with "Tiếp Theo".
            EXPECT_FALSE(CanPressMain());
            EXPECT_EQ(FaceColour(), Game()->endColor);
            EXPECT_EQ(TextOf("skipButton"), "Bỏ Qua");
            Screenshot("tnks-last-page");
            // The two seconds add up from four steps: 0.2 s in the first Page call, 1.59 s here,
            // 0.2 s in the second Page call and the last 0.01 s. Another Page call in between
            // would break the sum.
            Advance(1.59s);
            // A press while the button is grey must not turn the page.
            Tap("skipButton");
            EXPECT_EQ(Page(), c.pages[page]);
            EXPECT_EQ(FaceColour(), Game()->endColor);
            Advance(0.01s);
            EXPECT_TRUE(CanPressMain());
            EXPECT_EQ(FaceColour(), Game()->defaultColor);
            EXPECT_EQ(TextOf("skipButton"), "Tiếp Theo");
            Screenshot("tnks-last-page-after");
            // A longer wait shows that the grey spell does not come again.
            Advance(5s);
            EXPECT_TRUE(CanPressMain());
            EXPECT_EQ(FaceColour(), Game()->defaultColor);
            Tap("skipButton");
        }
        // In each case the press on the last page leaves the part, whether the texts ran out early
        // or not.
        EXPECT_EQ(PartIndex(), 2) << c.finals;
    }
}

TEST_F(TNKSGameTest, ABlankAnswerKeepsItsRowAndLetterButTakesNoVote)
{
    PlayPart(
        "5", R"({"data":[{"q":"Một","a":["Mèo","  ","Chó"]},{"q":"Hai","a":["x","y","","w"]}],"final":["A","B","C"]})");
    // The questions come in random order, so the checks below choose their expected values by
    // which one is on screen first.
    const bool first = TextOf("mainQuestionLabel") == "Một";
    const auto& rows = Game()->boxAnswer->items;
    // Spells the rows on show as their letters, with a dash after a row that takes no touch.
    // "AB-C" is three rows with the second blank; "ABC-D" is four with the third blank.
    const auto shown = [&rows] {
        QString letters;
        for (const TNKSAnswerItem* row : rows) {
            if (row->IsActiveInHierarchy())
                letters += row->bulletLabel->Text() + (row->isEnabled() ? "" : "-");
        }
        return letters;
    };
    EXPECT_EQ(shown(), first ? "AB-C" : "ABC-D");
    Advance(1s);
    Screenshot("tnks-blank-answer");
    // The blank option is the second in "Một" and the third in "Hai".
    const TNKSAnswerItem* blank = rows[first ? 1 : 2];
    EXPECT_TRUE(IsInSight(blank));
    // The row is tapped as an item, since it has no text to be found by.
    Tap(blank);
    Advance(1s);
    EXPECT_EQ(Votes(), "0000");
    EXPECT_EQ(TextOf("skipButton"), "Bỏ Qua");
    EXPECT_FALSE(blank->chooseObject->IsActive());
    Tap(rows[first ? 2 : 3]);
    Advance(1s);
    // The row after the blank keeps its own letter: the vote goes to C in "Một" and to D in "Hai",
    // not one letter up.
    EXPECT_EQ(Votes(), first ? "0010" : "0001");
    Tap("skipButton");
    EXPECT_EQ(shown(), first ? "ABC-D" : "AB-C");
    // A question passed with "Bỏ Qua" adds no vote.
    Tap("skipButton");
    // One vote in all gives 100%. C has the text "C", but D is a fourth letter with only three
    // texts, so its page has none.
    EXPECT_EQ(Page(), first ? "Đáp Án: C|1|100%|C" : "Đáp Án: D|1|100%|");
    // The last question was passed, and the button still says so.
    EXPECT_EQ(TextOf("skipButton"), "Bỏ Qua");

    // Equal votes keep the letters' order.
    EXPECT_EQ(TNKSGame::Ranking({{{0, 1}, {1, 2}, {2, 0}, {3, 2}}}).front().indexGate, 1);
    // The pairs are letter and votes: B (1) and D (3) both have 2, so B comes first and D second,
    // ahead of A with 1.
    EXPECT_EQ(TNKSGame::Ranking({{{0, 1}, {1, 2}, {2, 0}, {3, 2}}})[1].indexGate, 3);
    // With no votes at all the share must be 0% and not a division by zero.
    EXPECT_EQ(TNKSGame::PercentText(0, 0), "0%");
}

TEST_F(TNKSGameTest, LeavingInTheMiddleLeavesNothingBehindAndAReturnStartsClean)
{
    PlayPart("5", Survey(2, FourFinals));
    Tap("Chọn D");
    // Leaves halfway through the choice, before its answer sound is due. The five seconds after it
    // show that the sound does not follow into the next part.
    Advance(0.5s);
    Press(Qt::Key_Right);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
    EXPECT_EQ(PartIndex(), 2);
    Advance(5s);
    EXPECT_EQ(PlayingSounds().filter("sounds/answer-").size(), 0);

    Press(Qt::Key_Left);
    EXPECT_EQ(PartIndex(), 1);
    // Four zeros, the button's first words and both questions left: the vote for D is forgotten.
    EXPECT_EQ(Votes() + TextOf("skipButton") + TextOf("leftQuestionLabel"), "0000Bỏ Qua2");
    EXPECT_FALSE(Game()->blocker->IsActive() || Game()->boxAnswer->blocker->IsActive() || IsShown("boxFinal"));
    EXPECT_DOUBLE_EQ(TextOpacity(0), 1);
    Vote("A");
    Vote("A");
    // Turns one result page, so that the part is now left in the middle of its results, this time
    // backwards and in again.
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
    // No "data" here. The game has just played a question from the part before, and must not show
    // it again in place of the missing ones.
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
    // Cut to 99 characters, so that the letter added in the JSON tells four options of 100
    // characters apart.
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
    // Compares the height the text really takes with the label's own, for the question and one
    // option.
    for (const Label* label : {Game()->mainQuestionLabel, Game()->boxAnswer->items[0]->answerLabel})
        EXPECT_LE(label->property("paintedHeight").toDouble(), label->height());
    // The only question is answered, so this press opens the results. The vote was for B, which
    // has the long question as its result text.
    Tap("skipButton");
    Advance(1s);
    Screenshot("tnks-long-result");
    EXPECT_LE(Game()->contentFinalLabel->property("paintedHeight").toDouble(), Game()->contentFinalLabel->height());
}

} // namespace
