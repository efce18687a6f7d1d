/*
 * Plays the music quiz on a clock moved by hand, and checks the order of answers, the timing of
 * picks and reveals, and the question's sound against the background music. Questions come in a
 * changing order, so the tests tell them apart by their text or remember the one on show. A pick
 * is scored after 2 s and covered for 5 s, while a reveal uses no cover and moves on after 3 s.
 * The button that replays the sound is off while it plays, and the music is silent for just as
 * long.
 */
#include "games/quiz-music/QuizMusic.h"
#include "games/frame/AudioQuizTest.h"

namespace {

using testing::Contains;
using testing::Not;

// Answers here are plain texts, and the right one is given by its place in the file's list,
// counted from 1.
class QuizMusicTest : public AudioQuizTest<QuizMusic>
{
protected:
    // Two sounds in two formats, for the questions that ask for them. A question without "audio"
    // stays silent.
    void PlayTunes(const QByteArray& questions)
    {
        PlayPart("8", questions, {{"tune.ogg", Media("tone.ogg")}, {"bell.wav", Media("tone.wav")}});
    }
};

TEST_F(QuizMusicTest, TheRightAnswerKeepsItsPlaceInTheFileAndTakesTheLetterOfItsButton)
{
    QSet<QString> orders;
    QSet<QString> firstQuestions;
    // One game shows one order only, so several are needed to see that both the questions and the
    // answers change places.
    for (int round = 0; round < 6; ++round) {
        PlayTunes(R"({"data":[{"q":"Một","a":["a","b","c","d"],"r":"2"},{"q":"Hai","a":["x","y"],"r":"1"}]})");
        // The place counts in the file and not on the buttons: "2" of a, b, c, d is b, and "1" of
        // x, y is x.
        AnswerItem* right = Answer(Question() == "Một" ? "b" : "x");
        ASSERT_TRUE(right);
        EXPECT_TRUE(right->Data().isCorrect);
        EXPECT_EQ(right->bulletLabel->Text(), AnswerLetter(right->Index()));
        EXPECT_EQ(Game().boxAnswer->RightItem(), right);
        // The buttons stand where they are; only the question is typed in.
        EXPECT_EQ(right->opacity(), 1);
        QString order;
        // Hidden buttons are written as a dash, so the two-answer question gives "xy--" or "yx--".
        for (const AnswerItem* item : std::as_const(Game().boxAnswer->items))
            order += item->IsActive() ? item->Data().answer : "-";
        orders << order;
        firstQuestions << Question();
        StartAgain();
    }
    // Without a shuffle each question would have one order, two in all. A third proves that the
    // answers move.
    EXPECT_GT(orders.size(), 2);
    EXPECT_EQ(firstQuestions, QSet<QString>({"Một", "Hai"}));
}

// Times from the tap of a pick: scored at 2 s, uncovered at 5 s and, when it was right, followed
// by the next question at 7 s. The main button then waits 2 s more.
TEST_F(QuizMusicTest, PicksAndRevealsFollowTheirTimes)
{
    PlayTunes(R"({"data":[{"q":"Một","a":["a","b","c"],"r":"1"},{"q":"Hai","a":["x","y"],"r":"1"},
        {"q":"Ba","a":["m","n"],"r":"2"}]})");
    Advance(2s);
    EXPECT_TRUE(CanPressMain());

    // A wrong pick and then a right one on the same question: both count, and the main button waits for the next.
    Tap(WrongAnswer());
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    Advance(2s);
    EXPECT_EQ(TextOf("wrongLabel"), "1");
    EXPECT_EQ(PlayingSounds().filter("sounds/wrong-").size(), 1);
    Advance(2.9s);
    EXPECT_TRUE(IsBlocked());
    Advance(0.1s);
    EXPECT_FALSE(IsBlocked() || CanPressMain());
    const QString first = Question();
    Tap(RightAnswer());
    Advance(2s);
    EXPECT_EQ(TextOf("rightLabel"), "1");
    EXPECT_EQ(PlayingSounds().filter("sounds/right-").size(), 1);
    Advance(3s);
    EXPECT_FALSE(IsBlocked());
    Advance(1.9s);
    EXPECT_EQ(Question(), first);
    Advance(0.1s);
    EXPECT_NE(Question(), first);
    Advance(1.9s);
    EXPECT_FALSE(CanPressMain());
    Advance(0.1s);
    EXPECT_TRUE(CanPressMain());

    // The reveal blinks the right answer at once, shows no cover, and brings the next question after 3 s.
    const QString second = Question();
    Tap("Đáp Án");
    EXPECT_EQ(RightAnswer()->CurrentLook(), AnswerItem::Right);
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(CanPressMain());
    // The question is settled though no cover is down, so this pick must be ignored. The scores
    // read "11" below, one right and one wrong, as before the reveal.
    Tap(WrongAnswer());
    Advance(2.9s);
    EXPECT_EQ(Question(), second);
    Advance(0.1s);
    EXPECT_NE(Question(), second);
    // After a reveal the main button is ready as soon as the next question comes, unlike after a
    // right pick.
    EXPECT_TRUE(CanPressMain());
    EXPECT_EQ(TextOf("rightLabel") + TextOf("wrongLabel"), "11");

    // The last one answered right ends the game on a button that waits; the keys still leave.
    Tap(RightAnswer());
    Advance(2s);
    EXPECT_TRUE(IsShown("endGame"));
    EXPECT_EQ(TextOf("skipButton"), "Tiếp Theo");
    EXPECT_FALSE(CanPressMain());
    Press(Qt::Key_Right);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
    EXPECT_EQ(PartIndex(), 2);
}

// The button takes its new text at once, but the end panel and the use of the button wait for the
// 3 s of the reveal.
TEST_F(QuizMusicTest, ARevealOnTheLastQuestionEndsOnAButtonThatLeaves)
{
    PlayTunes(R"({"data":[{"q":"Một","a":["a","b"],"r":"2"}]})");
    EXPECT_FALSE(Answer("c") || Game().boxAnswer->items[2]->IsActive());
    Tap("Đáp Án");
    EXPECT_EQ(TextOf("skipButton"), "Tiếp Theo");
    Advance(2.9s);
    EXPECT_FALSE(IsShown("endGame") || CanPressMain());
    Advance(0.1s);
    EXPECT_TRUE(IsShown("endGame"));
    Advance(1s);
    Screenshot("quiz-music-end");
    Tap("skipButton");
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(QuizMusicTest, EachQuestionPlaysItsSoundWithTheMusicSilent)
{
    // One of the questions names a file that is not there, and its warning is counted at the end.
    AllowWarning("Cannot load the question's sound");
    PlayTunes(R"({"data":[{"q":"1","a":["a","b"],"r":"1","audio":"tune.ogg"},
        {"q":"2","a":["a","b"],"r":"1","audio":"tune.ogg"},{"q":"3","a":["a","b"],"r":"1","audio":"missing.ogg"}]})");
    // The first question came before its sound had loaded.
    EXPECT_FALSE(QuestionSounds());
    for (int question = 0; question < 3; ++question) {
        // Only the first question needs the button. The later ones must sound as they come.
        if (question == 0)
            Tap("Nghe lại câu hỏi");
        // Taken from the text, since any of the three questions can be the one with the missing
        // file.
        const bool missing = Question() == "3";
        // These three go together: while the sound plays the music is at 0 and the button is off.
        // With no sound to play, the music goes on and the button stays on.
        EXPECT_EQ(QuestionSounds(), !missing);
        EXPECT_EQ(AudioManager::Instance->GetBackgroundVolume() == 0, !missing);
        EXPECT_EQ(FindItem("Nghe lại câu hỏi")->isEnabled(), missing);
        if (!missing) {
            EXPECT_TRUE(QuestionChannel()->Clip()->Path().endsWith("/part1/tune.ogg"));
            Screenshot("quiz-music-listening");
        }
        Advance(0.3s);
        EXPECT_FALSE(QuestionSounds());
        EXPECT_TRUE(FindItem("Nghe lại câu hỏi")->isEnabled());
        EXPECT_GT(AudioManager::Instance->GetBackgroundVolume(), 0);
        Tap("Đáp Án");
        // Exactly the 3 s of a reveal, so that the next round looks while the short tone is still
        // playing.
        Advance(3s);
    }
    // Once only, even when that question comes first and its button is tapped.
    EXPECT_EQ(Logged("Cannot load the question's sound"), 1);
}

TEST_F(QuizMusicTest, LeavingWhileTheSoundPlaysGivesTheMusicBack)
{
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
        PlayTunes(R"({"data":[{"q":"1","a":["a","b"],"r":"1","audio":"bell.wav"}]})");
        Tap("Nghe lại câu hỏi");
        ASSERT_TRUE(QuestionSounds());
        // The pick leaves a score and a next step waiting, so that the game is left with work
        // still to come as well as a sound.
        Tap("a");
        Advance(0.1s);
        Press(key);
        EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
        EXPECT_FALSE(QuestionSounds());
        EXPECT_GT(AudioManager::Instance->GetBackgroundVolume(), 0);
        EXPECT_THAT(PlayingSounds(), Not(Contains("sounds/typing")));
        EXPECT_EQ(PartIndex(), key == Qt::Key_Right ? 2 : 0);
        // Nothing of the game is left to happen.
        Advance(10s);
        EXPECT_EQ(PartIndex(), key == Qt::Key_Right ? 2 : 0);
        EXPECT_GT(AudioManager::Instance->GetBackgroundVolume(), 0);
        StartAgain();
    }
}

TEST_F(QuizMusicTest, TheSampleLessonPartSoundsEveryQuestion)
{
    PlayDemoPart("8");
    for (int question = 0; question < 4; ++question) {
        // Looked at as the question comes, before the clock moves on and the sound can end.
        EXPECT_TRUE(QuestionSounds()) << Question().toStdString();
        if (question == 0) {
            Advance(3s);
            Screenshot("quiz-music-sample");
        }
        Tap("Đáp Án");
        Advance(3s);
    }
    EXPECT_TRUE(IsShown("endGame"));
}

TEST_F(QuizMusicTest, LongTextsFitTheirCards)
{
    const QString question
        = QString("Cả lớp lắng nghe thật kĩ rồi cho cô biết đây là tiếng còi của xe nào đang đi tới? ")
              .repeated(3)
              .left(200);
    // Cut to 99 characters, so that with its letter each answer has 100. The letter also keeps the
    // four apart when they are looked up by text.
    const QString answer = QString("Xe cứu thương chở người bệnh đến bệnh viện thật nhanh. ").repeated(2).left(99);
    PlayTunes(QString(R"({"data":[{"q":"%1","a":["%2a","%2b","%2c","%2d"],"r":"1","audio":"tune.ogg"}]})")
                  .arg(question, answer)
                  .toUtf8());
    Advance(3s);
    for (Label* label : {Game().mainQuestionLabel, Answer(answer + 'a')->contentLabel})
        EXPECT_LE(label->property("paintedHeight").toDouble(), label->height());
    Screenshot("quiz-music-question");
    Tap(answer + 'b');
    Advance(0.5s);
    Screenshot("quiz-music-clock");
    // This makes 5 s since the pick, when the cover lifts and the right answer can be tapped.
    Advance(4.5s);
    Screenshot("quiz-music-wrong");
    Tap(answer + 'a');
    Advance(2s);
    Screenshot("quiz-music-right");
}

} // namespace
