/*
 * Plays vote parts, where the teacher marks rows, sets their votes with a slider and then reveals
 * the right one. The main button leads a question through its steps: "ĐÁP ÁN" starts a countdown
 * and the reveal, and "TIẾP THEO" clears the rows for the next question or leaves the part. The
 * scene's touch blocker is up while things move, so a test must advance past an entrance, reveal
 * or exit before it taps again. Rows are used again between questions and visits, so several
 * checks look for traces of an earlier use.
 */
#include "games/touch-and-vote/TouchAndVote.h"
#include "support/LessonTest.h"

namespace {

using testing::Contains;

// Five options, then two, so that the second question needs fewer rows than the first has left
// behind.
constexpr auto TwoQuestions = R"({"data":[
    {"question":"Em thích đi học bằng gì?","answer":"Đi bộ cùng mẹ","wrong":["Xe đạp","Xe buýt","Xe máy","Ô tô"]},
    {"question":"Qua đường ở đâu?","answer":"Vạch kẻ trắng","wrong":["Giữa ngã tư"]}]})";

class TouchAndVoteTest : public LessonTest
{
protected:
    static bool Blocked() { return Scene().disableTouch->IsActive(); }
    static TouchAndVote& Game() { return *Find<TouchAndVote>(); }

    // Gives the first row with this text, or null if there is none; of two equal options the
    // second cannot be reached this way.
    static TouchAndVoteAnswer* Row(const QString& text)
    {
        for (TouchAndVoteAnswer* row : Game().AnswerItems()) {
            if (row->textValue->Text() == text)
                return row;
        }
        return nullptr;
    }

    // Null when the question has no right option.
    static TouchAndVoteAnswer* RightRow()
    {
        for (TouchAndVoteAnswer* row : Game().AnswerItems()) {
            if (row->IsCorrect())
                return row;
        }
        return nullptr;
    }

    // Drags the slider's handle from where it is to `share` of the track.
    static void DragSlider(const TouchAndVoteAnswer* row, double share)
    {
        const Slider* slider = row->slider;
        // The handle's centre stops half the slider's height from each end. With a width of 300
        // and a height of 40, value 0 lies at 20, 0.5 at 150 and 1 at 280.
        const double inset = slider->height() / 2;
        const auto at = [&](double value) {
            const QPointF local(inset + value * (slider->width() - 2 * inset), slider->height() / 2);
            return slider->mapToScene(local).toPoint();
        };
        // The drag must start on the handle, hence the slider's present value. A share above 1
        // pulls past the end of the track.
        Drag(at(slider->Value()), at(share));
    }
};

TEST_F(TouchAndVoteTest, TheTeacherMarksVotesAndTheCountdownRevealsTheRightRow)
{
    PlayPart("TouchAndVote", TwoQuestions);
    ASSERT_TRUE(Find<TouchAndVote>());
    auto& game = Game();
    ASSERT_EQ(game.AnswerItems().size(), 5);
    QStringList letters;
    for (const TouchAndVoteAnswer* row : game.AnswerItems())
        letters << row->textName->Text();
    // The letters stop at D, so the fifth row repeats it.
    EXPECT_EQ(letters, QStringList({"A", "B", "C", "D", "D"}));
    EXPECT_EQ(TextOf("textButtonNext"), "ĐÁP ÁN");
    EXPECT_TRUE(Blocked());
    Advance(1s);
    // The entrance holds touch back for its first second; a tap before that would be lost.
    EXPECT_FALSE(Blocked());

    TouchAndVoteAnswer* bus = Row("Xe buýt");
    Tap("Xe buýt");
    EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
    EXPECT_TRUE(bus->Selected());
    // Marking a row gives it one vote before its slider is moved.
    EXPECT_EQ(bus->textVoted->Text(), "1");
    EXPECT_EQ(bus->imageValue->Color(), TouchAndVoteAnswer::_colorPicked);
    // Pulled past the end, the slider stops at its top value of 50 votes. The drag must not count
    // as a tap, which would unmark the row.
    DragSlider(bus, 1.2);
    EXPECT_TRUE(bus->Selected());
    EXPECT_EQ(bus->textVoted->Text(), "50");
    DragSlider(bus, 0.5);
    // The drag ends on whole pixels, so the value may miss the exact middle by a little. The next
    // line checks the rule itself: value times 50, cut to a whole number.
    EXPECT_NEAR(bus->textVoted->Text().toInt(), 25, 1);
    EXPECT_EQ(bus->textVoted->Text().toInt(), int(bus->slider->Value() * 50));
    Tap("Xe buýt");
    EXPECT_FALSE(bus->Selected());
    EXPECT_EQ(bus->textVoted->Text(), "");
    // The slider of an unmarked row must not move or bring its votes back.
    DragSlider(bus, 0.8);
    EXPECT_EQ(bus->textVoted->Text(), "");
    EXPECT_EQ(bus->slider->Value(), 0);
    Tap("Xe đạp");
    DragSlider(Row("Xe đạp"), 0.2);
    // Kept to compare after the reveal, which must not change the votes of a marked row.
    const QString bikes = Row("Xe đạp")->textVoted->Text();

    Tap("ĐÁP ÁN");
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(TextOf("textCountdown"), "3");
    EXPECT_TRUE(IsInSight(game.textCountdown));
    EXPECT_THAT(PlayingSounds(), Contains("sounds/countdown"));
    Advance(1s);
    EXPECT_EQ(TextOf("textCountdown"), "2");
    Advance(1s);
    EXPECT_EQ(TextOf("textCountdown"), "1");
    Advance(1s);
    // Three seconds after the press the number gives way to the smile.
    EXPECT_FALSE(game.textCountdown->isVisible());
    EXPECT_TRUE(game.smileImage->isVisible());
    EXPECT_THAT(PlayingSounds(), Contains("sounds/win"));
    Advance(0.5s);
    EXPECT_EQ(Row("Xe đạp")->textVoted->Text(), bikes);
    // Now 3.5 s after the press: a row nobody marked shows "0" instead of nothing, and its bar is
    // full.
    EXPECT_EQ(bus->textVoted->Text(), "0");
    EXPECT_EQ(bus->imageMask->FillAmount(), 1);
    Advance(1s);
    for (const TouchAndVoteAnswer* row : game.AnswerItems()) {
        // At 4.5 s the wrong rows have turned, marked or not.
        if (!row->IsCorrect()) {
            EXPECT_EQ(row->imageValue->Color(), TouchAndVoteAnswer::_colorWrong);
        }
    }
    Advance(0.8s);
    EXPECT_EQ(RightRow()->imageValue->Color(), TouchAndVoteAnswer::_colorPicked);
    EXPECT_EQ(RightRow()->textValue->Text(), "Đi bộ cùng mẹ");
    // A touch after the reveal changes nothing.
    Advance(0.69s);
    EXPECT_TRUE(Blocked());
    // The steps since the press add up to 6 s: 3 + 0.5 + 1 + 0.8 + 0.69 + 0.01. Touch comes back
    // exactly then, and the smile goes.
    Advance(0.01s);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(game.smileImage->isVisible());
    EXPECT_EQ(TextOf("textButtonNext"), "TIẾP THEO");
    Tap("Xe buýt");
    EXPECT_FALSE(bus->Selected());

    Tap("TIẾP THEO");
    EXPECT_TRUE(Blocked());
    // The old rows stay until 1.5 s after the press, when the new question takes their place.
    Advance(1.49s);
    EXPECT_EQ(game.AnswerItems().size(), 5);
    Advance(0.01s);
    EXPECT_EQ(TextOf("textQuestion"), "Qua đường ở đâu?");
    ASSERT_EQ(game.AnswerItems().size(), 2);
    EXPECT_EQ(game.AnswerItems()[0]->textVoted->Text(), "");
    // A row used again starts with its slider at nought, though its bar stays full until it is marked.
    EXPECT_EQ(game.AnswerItems()[0]->slider->Value(), 0);
    Advance(1s);
    Tap("ĐÁP ÁN");
    // Six seconds for the whole reveal; a shorter wait would leave the next tap blocked.
    Advance(6s);
    Tap("TIẾP THEO");
    Advance(1.5s);
    // This was the last question, so the same 1.5 s exit ends in the next part.
    EXPECT_EQ(PartIndex(), 2);
    EXPECT_FALSE(Blocked());
}

TEST_F(TouchAndVoteTest, EightRowsFitAndTheFirstOfEqualOptionsIsRight)
{
    PlayPart("TouchAndVote",
        R"({"data":[{"question":"Những việc nào giúp em an toàn khi đi trên đường phố đông người qua lại?",
            "answer":"Nắm tay người lớn","wrong":["Nắm tay người lớn","Chạy nhảy","Đi giữa đường","Đội mũ bảo hiểm",
            "Nhìn trước nhìn sau rồi mới bước qua đường cùng các bạn","Đá bóng","Đùa nghịch"]}]})");
    auto& game = Game();
    ASSERT_EQ(game.AnswerItems().size(), 8);
    Advance(3s);
    Screenshot("vote-eight");
    const QQuickItem* panel = game.answerRows->parentItem();
    // Begins below zero, so that a first row at the very top of the panel passes. After that each
    // row must start no higher than the one before it ends.
    double bottom = -1;
    int right = 0;
    for (const TouchAndVoteAnswer* row : game.AnswerItems()) {
        const QRectF place = row->mapRectToItem(panel, row->boundingRect());
        EXPECT_TRUE(panel->boundingRect().contains(place)) << row->textValue->Text().toStdString();
        EXPECT_GE(place.top(), bottom);
        EXPECT_GE(row->height(), 60);
        bottom = place.bottom();
        EXPECT_LE(row->textValue->property("paintedHeight").toDouble(), row->textValue->height())
            << row->textValue->Text().toStdString() << " " << row->textValue->FontSize();
        // Counts the right rows: with two equal texts, only one may be marked as right.
        right += int(row->IsCorrect());
    }
    EXPECT_EQ(right, 1);
    // The first of the two equal rows is the right one.
    for (const TouchAndVoteAnswer* row : game.AnswerItems()) {
        if (row->textValue->Text() == "Nắm tay người lớn") {
            EXPECT_TRUE(row->IsCorrect());
            break;
        }
    }
}

TEST_F(TouchAndVoteTest, EachShowingReadsItsOwnFileAndAnyUnlistedTypePlaysIt)
{
    AddPart("TouchAndVote", {{"q.json", R"({"data":[{"question":"Một","answer":"a","wrong":["b"]}]})"}});
    // Type "9" is not a listed one and still plays this game. Its empty answer makes no row, so
    // the two wrong options are the only rows.
    AddPart("9", {{"q.json", R"({"data":[{"question":"Hai","answer":"","wrong":["b","c"]}]})"}});
    // An empty list and a broken file: both parts have nothing to play and are passed over, which
    // leads from index 1 straight to the slide at index 4.
    AddPart("TouchAndVote", {{"q.json", R"({"data":[]})"}});
    AddPart("TouchAndVote", {{"q.json", "{oops"}});
    AddSlide();
    PlayLesson();
    EXPECT_EQ(TextOf("textQuestion"), "Một");
    Press(Qt::Key_Right);
    EXPECT_EQ(TextOf("textQuestion"), "Hai");
    EXPECT_EQ(Game().AnswerItems().size(), 2);
    Advance(1s);
    Tap("ĐÁP ÁN");
    Advance(4.5s);
    // Without a right option every row turns red.
    for (const TouchAndVoteAnswer* row : Game().AnswerItems())
        EXPECT_EQ(row->imageValue->Color(), TouchAndVoteAnswer::_colorWrong);
    Advance(1.5s);
    Tap("TIẾP THEO");
    Advance(1.5s);
    EXPECT_EQ(Scene().PartType(), LessonPartType::PHOTO_SLIDE);
    EXPECT_EQ(PartIndex(), 4);
    EXPECT_EQ(Logged("Cannot read the question file"), 1);
    // The loading line is written once for each of the four vote parts, the skipped ones too,
    // while only the broken file logs an error.
    EXPECT_EQ(Logged("Bắt đầu tải dữ liệu câu hỏi 123."), 4);
    EXPECT_FALSE(Blocked());
}

TEST_F(TouchAndVoteTest, LeavingInTheCountdownGivesTouchBackAndTheGameComesBackClean)
{
    PlayPart("TouchAndVote", TwoQuestions);
    Advance(1s);
    Tap("Xe buýt");
    Tap("ĐÁP ÁN");
    // At 3.2 s the count is over and the smile is up, with touch still held for almost three
    // seconds. Leaving now must give it back at once, or the next part could not be used.
    Advance(3.2s);
    ASSERT_TRUE(Blocked());
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 2);
    EXPECT_FALSE(Blocked());
    Press(Qt::Key_Left);
    ASSERT_EQ(PartIndex(), 1);
    auto& game = Game();
    EXPECT_FALSE(game.smileImage->isVisible() || game.textCountdown->isVisible());
    EXPECT_EQ(TextOf("textButtonNext"), "ĐÁP ÁN");
    ASSERT_EQ(game.AnswerItems().size(), 5);
    int shown = 0;
    // Looks at the row objects under answerRows, not just the game's own list, so a leftover row
    // still on show would make the count more than five.
    for (TouchAndVoteAnswer* row : FindAllIn<TouchAndVoteAnswer>(game.answerRows))
        shown += int(row->isVisible());
    EXPECT_EQ(shown, 5);
    for (const TouchAndVoteAnswer* row : game.AnswerItems()) {
        EXPECT_FALSE(row->Selected());
        EXPECT_EQ(row->textVoted->Text(), "");
        EXPECT_EQ(row->imageValue->Color(), TouchAndVoteAnswer::_colorDefault);
    }
    Advance(1s);
    EXPECT_FALSE(Blocked());
    Tap("Xe buýt");
    // The row marked before leaving can be marked afresh, so the return is not only clean to look
    // at.
    EXPECT_TRUE(Row("Xe buýt")->Selected());
}

TEST_F(TouchAndVoteTest, Screens)
{
    PlayPart("TouchAndVote", TwoQuestions);
    for (const double moment : {0.2, 0.6, 1.4}) {
        // Advance takes a step, not a moment: steps of 0.2, 0.4 and 0.8 s reach the moments 0.2,
        // 0.6 and 1.4 s named in the pictures.
        Advance(std::chrono::duration<double>(moment < 0.5 ? 0.2 : moment < 1 ? 0.4 : 0.8));
        Screenshot(QString("vote-entrance-%1").arg(int(moment * 10)));
    }
    Tap("Xe buýt");
    DragSlider(Row("Xe buýt"), 0.6);
    Tap("Xe đạp");
    Screenshot("vote-marked");
    Tap("ĐÁP ÁN");
    Advance(0.1s);
    Screenshot("vote-countdown");
    // From the press, the pictures fall at 0.1 s, 3.2 s and 4.5 s. The 1.5 s after the last one
    // complete the 6 s that touch needs to come back.
    Advance(3.1s);
    Screenshot("vote-smile");
    Advance(1.3s);
    Screenshot("vote-reveal");
    Advance(1.5s);
    Tap("TIẾP THEO");
    Advance(0.5s);
    Screenshot("vote-exit");
    Advance(0.7s);
    Screenshot("vote-erase");
}

} // namespace
