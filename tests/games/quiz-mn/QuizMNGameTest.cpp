/*
 * Plays the picture quiz on a clock that the tests move by hand, and checks what the class would
 * see at each moment. A pick goes through a fixed course: the cover comes down, the score changes
 * after about 2 s, the cover lifts after about 5 s, and a settled question gives way to the next 2
 * s later. Checks therefore come in pairs, one just before a change and one just after it. The
 * waits add up from the tap, so changing one of them shifts all that follow in the same test.
 */
#include "games/quiz-mn/QuizMNGame.h"
#include "games/frame/AudioQuizTest.h"

namespace {

using testing::Contains;
using testing::Not;

// Answers in this quiz are file names, so the cells are found by the name of their picture.
class QuizMNGameTest : public AudioQuizTest<QuizMNGame>
{
protected:
    // Pictures of four colours, and a sound for every question.
    void PlayPictures(const QByteArray& questions)
    {
        PlayPart("7", questions,
            {{"red.png", Png(Qt::red)}, {"blue.png", Png(Qt::blue)}, {"green.png", Png(Qt::green)},
                {"grey.png", Png(Qt::gray)}, {"q.ogg", Media("tone.ogg")}});
    }
    // The second question has two pictures and no sound. Its right picture is blue, which is a
    // wrong one in the first.
    void PlayTwoQuestions()
    {
        PlayPictures(R"({"data":[
            {"q":"Màu đỏ?","a":["red.png","blue.png","green.png","grey.png"],"r":"red.png","audio":"q.ogg"},
            {"q":"Màu xanh?","a":["blue.png","red.png"],"r":"blue.png"}]})");
    }

    // Null when no shown cell has that name, so callers that are not sure of it check before use.
    static PictureAnswerItem* Cell(const QString& name) { return qobject_cast<PictureAnswerItem*>(Answer(name)); }
};

TEST_F(QuizMNGameTest, ARightPickGrowsThePictureOverTheGridAndMovesOn)
{
    PlayTwoQuestions();
    const QString first = Question();
    Advance(1s);
    EXPECT_TRUE(CanPressMain());
    AnswerItem* right = RightAnswer();
    Tap(right);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    EXPECT_TRUE(IsBlocked());
    EXPECT_FALSE(CanPressMain());
    Advance(2s);
    EXPECT_EQ(TextOf("rightLabel"), "0");
    Advance(0.1s);
    EXPECT_EQ(TextOf("rightLabel"), "1");
    Advance(0.5s);
    EXPECT_EQ(right->LocalScaleX(), 2);
    // The grown picture has to lie above its neighbours, or they would be drawn over it.
    EXPECT_GT(right->z(), 0);
    // The picture grows from its own corner of the grid, so that it covers the grid and no more.
    const QRectF grid = Game().boxAnswer->mapRectToScene(Game().boxAnswer->boundingRect());
    const QRectF zoomed = right->mapRectToScene(right->boundingRect());
    // The margin of 1 allows for rounding. With the next line it fixes the size: the doubled cell
    // stays inside the grid and still takes more than nine tenths of its width.
    EXPECT_TRUE(grid.adjusted(-1, -1, 1, 1).contains(zoomed));
    EXPECT_GT(zoomed.width(), 0.9 * grid.width());
    Screenshot("quiz-mn-zoom");

    Advance(2.4s);
    EXPECT_TRUE(IsBlocked());
    Advance(0.1s);
    EXPECT_FALSE(IsBlocked());
    // The question is settled: the open gap before the next one takes no pick.
    Tap(right);
    Advance(1.9s);
    EXPECT_EQ(Question(), first);
    Advance(0.1s);
    EXPECT_NE(Question(), first);
    EXPECT_EQ(TextOf("rightLabel"), "1");
    // The button is used again for the next question, so its scale must be back at 1 by then.
    EXPECT_EQ(right->LocalScaleX(), 1);
    EXPECT_FALSE(CanPressMain());
    Advance(1s);
    EXPECT_TRUE(CanPressMain());
}

// Each wrong pick is scored at 2 s and over at 5 s. After the third the cover stays down, because
// the reveal starts at that same moment: the picture is large 0.5 s later, the cover lifts at 3 s
// and the next question comes at 5 s.
TEST_F(QuizMNGameTest, TheThirdWrongPickRevealsThePicture)
{
    PlayPictures(R"({"data":[
        {"q":"Màu đỏ?","a":["red.png","blue.png","green.png","grey.png"],"r":"red.png"},
        {"q":"Màu xám?","a":["grey.png","blue.png"],"r":"grey.png"}]})");
    const QString first = Question();
    for (int pick = 0; pick < 3; ++pick) {
        // The skip takes another wrong picture each time: 0, 1, then 2. Only the question with
        // four pictures has three wrong ones, so the test counts on it coming first.
        Tap(WrongAnswer(pick));
        EXPECT_FALSE(CanPressMain());
        Advance(2s);
        EXPECT_EQ(TextOf("wrongLabel"), QString::number(pick + 1));
        EXPECT_EQ(PlayingSounds().filter("sounds/wrong-").size(), 1);
        // The main button comes back after the first two wrong picks, not after the third.
        EXPECT_EQ(CanPressMain(), pick < 2);
        Advance(2.9s);
        EXPECT_TRUE(IsBlocked());
        EXPECT_EQ(RightAnswer()->LocalScaleX(), 1);
        Advance(0.1s);
    }
    EXPECT_TRUE(IsBlocked());
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    Advance(0.5s);
    EXPECT_EQ(RightAnswer()->LocalScaleX(), 2);
    // A reveal is no right answer, so the score stays at 0.
    EXPECT_EQ(TextOf("rightLabel"), "0");
    // This pick falls under the cover and must not count: the wrong score is still 3 at the end.
    Tap(WrongAnswer());
    Advance(2.5s);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(TextOf("wrongLabel"), "3");
    Advance(1.9s);
    EXPECT_EQ(Question(), first);
    Advance(0.1s);
    EXPECT_NE(Question(), first);
    EXPECT_EQ(TextOf("wrongLabel"), "3");
    Advance(1s);
    EXPECT_TRUE(CanPressMain());
}

TEST_F(QuizMNGameTest, TheLastQuestionEndsOnAButtonThatLeaves)
{
    // Both ways to finish. The reveal shows the end panel at once but holds the button for 3 s and
    // enlarges the picture. A right pick shows the panel with its score after 2 s, with the button
    // ready and the picture at its usual size.
    for (const bool reveal : {false, true}) {
        PlayPictures(R"({"data":[{"q":"Màu xanh?","a":["blue.png","red.png","grey.png"],"r":"blue.png"}]})");
        // Three answers leave the fourth cell hidden, and a file in the folder that is no answer
        // gets no cell.
        EXPECT_FALSE(Cell("green.png") || Game().boxAnswer->items[3]->IsActive());
        if (reveal) {
            Tap("Đáp Án");
            EXPECT_TRUE(IsShown("endGame"));
            EXPECT_EQ(TextOf("skipButton"), "Tiếp Theo");
            Advance(2.9s);
            EXPECT_FALSE(CanPressMain());
            Advance(0.1s);
            EXPECT_EQ(TextOf("rightLabel"), "0");
        } else {
            Tap(Cell("blue.png"));
            Advance(2.1s);
            EXPECT_TRUE(IsShown("endGame"));
            EXPECT_EQ(TextOf("rightLabel"), "1");
        }
        EXPECT_EQ(Cell("blue.png")->LocalScaleX(), reveal ? 2 : 1);
        EXPECT_TRUE(CanPressMain());
        Advance(1s);
        Screenshot(reveal ? "quiz-mn-end-revealed" : "quiz-mn-end");
        Tap("skipButton");
        EXPECT_EQ(PartIndex(), 2);

        // Shown again, it starts clean.
        Press(Qt::Key_Left);
        EXPECT_EQ(TextOf("rightLabel") + TextOf("skipButton"), "0Đáp Án");
        EXPECT_FALSE(IsShown("endGame") || IsBlocked());
        EXPECT_EQ(Cell("blue.png")->LocalScaleX(), 1);
        // The next round writes a new package, so the old parts have to be cleared first.
        StartAgain();
    }
}

TEST_F(QuizMNGameTest, AQuestionWithoutARightPictureMovesOnAfterItsReveal)
{
    // The "r" names a picture that is not among the answers, so both cells are wrong and the
    // reveal has nothing to enlarge.
    PlayPictures(R"({"data":[{"q":"?","a":["blue.png","red.png"],"r":"green.png"},
        {"q":"?","a":["blue.png","red.png"],"r":"gray.png"}]})");
    for (int pick = 0; pick < 3; ++pick) {
        // With two wrong cells the picks go 0, 1, 0: picking the same one again still counts
        // towards the third.
        Tap(WrongAnswer(pick % 2));
        Advance(5s);
    }
    // The reveal takes 5 s before the next question, and the last second lets the main button come
    // back. Had the quiz not moved on, the next reveal could not bring the end panel.
    Advance(6s);
    EXPECT_FALSE(IsBlocked());
    Tap("Đáp Án");
    Advance(3s);
    EXPECT_TRUE(IsShown("endGame"));
    EXPECT_TRUE(CanPressMain());
}

TEST_F(QuizMNGameTest, TheQuestionSoundSilencesTheMusicWhileItPlays)
{
    PlayPictures(R"({"data":[{"q":"1","a":["red.png","blue.png"],"r":"red.png","audio":"q.ogg"},
        {"q":"2","a":["blue.png","red.png"],"r":"blue.png","audio":"q.ogg"}]})");
    // The first question came before its sound had loaded; the button plays it now that it is in.
    EXPECT_FALSE(QuestionChannel() && QuestionChannel()->IsPlaying());
    Tap("Nghe lại câu hỏi");
    ASSERT_TRUE(QuestionChannel() && QuestionChannel()->IsPlaying());
    EXPECT_TRUE(QuestionChannel()->Clip()->Path().endsWith("/part1/q.ogg"));
    // It is no part music: the part has no music buttons.
    EXPECT_FALSE(IsShown("Nhạc 1"));
    EXPECT_EQ(AudioManager::Instance->GetBackgroundVolume(), 0);
    EXPECT_FALSE(FindItem("Nghe lại câu hỏi")->isEnabled());
    // The tone is shorter than 0.3 s, so by now it has ended by itself and the music is back.
    Advance(0.3s);
    EXPECT_TRUE(FindItem("Nghe lại câu hỏi")->isEnabled());
    EXPECT_GT(AudioManager::Instance->GetBackgroundVolume(), 0);

    // The next question's sound plays as it comes, and stops when the class leaves.
    Tap("Đáp Án");
    // The wait has to be 5 s, the very moment the next question comes. A few tenths later its
    // short sound would be over.
    Advance(5s);
    EXPECT_TRUE(QuestionChannel()->IsPlaying());
    EXPECT_EQ(AudioManager::Instance->GetBackgroundVolume(), 0);
    Press(Qt::Key_Right);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
    EXPECT_GT(AudioManager::Instance->GetBackgroundVolume(), 0);
    EXPECT_FALSE(QuestionChannel() && QuestionChannel()->IsPlaying());
}

TEST_F(QuizMNGameTest, FilesOutsideTheLessonAndPartsWithoutQuestionsCountAsMissing)
{
    const QByteArray questions = R"({"data":[{"q":"?","a":["red.png","../../secret.png"],"r":"red.png",
        "audio":"../../secret.ogg"}]})";
    AddPart("7",
        {{"a.json", R"({"data":[{"q":"1","a":["red.png"],"r":"red.png","audio":"q.ogg"}]})"}, {"red.png", Png()},
            {"q.ogg", Media("tone.ogg")}});
    // The same names as the part before, for other files.
    AddPart("7", {{"a.json", questions}, {"red.png", Png(Qt::blue)}, {"q.ogg", Media("tone.wav")}});
    AddPart("7", {{"a.json", R"({"data":[]})"}});
    AddSlide();
    // The picture is written outside the lesson, so that its cell stays empty because of where the
    // file is and not because there is none.
    WriteFile(TempPath("secret.png"), Png());
    PlayLesson();
    Tap("Nghe lại câu hỏi");
    ASSERT_TRUE(QuestionChannel() && QuestionChannel()->IsPlaying());
    EXPECT_TRUE(QuestionChannel()->Clip()->Path().endsWith("/part0/q.ogg"));
    Press(Qt::Key_Right);
    EXPECT_FALSE(QuestionChannel()->IsPlaying());
    ASSERT_EQ(PartIndex(), 1);
    Settle();
    // The folder does hold a q.ogg, but this question asks for another file. Neither that sound
    // nor the one of part 0 may play in its place.
    Tap("Nghe lại câu hỏi");
    EXPECT_FALSE(QuestionChannel()->IsPlaying());
    // The answer keeps its cell even though its picture is not loaded.
    ASSERT_TRUE(Cell("red.png") && Cell("../../secret.png"));
    EXPECT_TRUE(Cell("red.png")->image->GetSprite()->Path().endsWith("/part1/red.png"));
    EXPECT_FALSE(Cell("../../secret.png")->image->GetSprite());

    // The empty part is skipped, and plays nothing that was left from the one before.
    Press(Qt::Key_Right);
    EXPECT_EQ(Scene().PartType(), LessonPartType::PHOTO_SLIDE);
    EXPECT_FALSE(QuestionChannel() && QuestionChannel()->IsPlaying());
}

TEST_F(QuizMNGameTest, TheSampleLessonPartShowsEveryPicture)
{
    PlayDemoPart("7");
    for (int question = 0; question < 4; ++question) {
        for (AnswerItem* item : std::as_const(Game().boxAnswer->items)) {
            if (item->IsActive()) {
                EXPECT_TRUE(qobject_cast<PictureAnswerItem*>(item)->image->GetSprite())
                    << item->Data().answer.toStdString();
            }
        }
        if (question == 0) {
            Advance(3s);
            Screenshot("quiz-mn-sample");
        }
        Tap("Đáp Án");
        // The next question comes 5 s after the reveal, and the main button needs up to 1 s more
        // before it can be tapped again.
        Advance(6s);
    }
    EXPECT_TRUE(IsShown("endGame"));
}

TEST_F(QuizMNGameTest, LongQuestionsFitTheirCard)
{
    const QString question = QString("Bạn nhỏ nào đang đi bộ an toàn trên vỉa hè, cùng người lớn, và nhìn kĩ hai bên? ")
                                 .repeated(3)
                                 .left(200);
    PlayPictures(QString(R"({"data":[{"q":"%1","a":["red.png","blue.png","green.png","grey.png"],"r":"red.png",
        "audio":"q.ogg"}]})")
                     .arg(question)
                     .toUtf8());
    Advance(0.1s);
    Screenshot("quiz-mn-entrance");
    Advance(3s);
    // The painted height is that of the text itself and can exceed the label's height, which is
    // how an overflow would show.
    EXPECT_LE(Game().mainQuestionLabel->property("paintedHeight").toDouble(), Game().mainQuestionLabel->height());
    Screenshot("quiz-mn-question");
    Tap(WrongAnswer());
    Advance(0.5s);
    Screenshot("quiz-mn-clock");
    Advance(4.5s);
    Screenshot("quiz-mn-wrong");
}

} // namespace
