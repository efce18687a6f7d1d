/*
 * Plays the three touch games, with shapes, children and cars, which share the question, option
 * slots and main button of TouchGame. In each a question arrives, touches cross figures out, "Đáp
 * án" or, with the cars, certain touches reveal the right option, and "Tiếp theo" leads on. Touch
 * is blocked while things move, and many checks sit a hundredth of a second on each side of the
 * moment it returns. The fixture finds the game on screen, builds questions and samples
 * animations; most of its waiting helpers use up time that later steps must reckon with. The tests
 * also leave games halfway and come back, to see that positions, colours and touch are restored.
 */
#include "games/touch/TouchTheCarGame.h"
#include "games/touch/TouchTheChildGame.h"
#include "games/touch/TouchTheShapeGame.h"
#include "support/LessonTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using testing::Contains;
using testing::Not;

// Three wrong options and the right one last, then one wrong option.
constexpr auto TwoShapeQuestions = R"({"data":[
    {"question":"Biển báo cấm có hình gì?","answer":"Hình tròn","answer_last":true,
     "wrong":["Hình vuông","Hình sao","Hình tam giác"]},
    {"question":"Vạch kẻ đường có màu gì?","answer":"Màu trắng","wrong":["Màu tím"]}]})";

// The order matters: one test below keeps its waiting times in a list of its own that is read with
// the same index.
const QString GameTypes[] = {"TouchTheShape", "TouchTheChild", "TouchTheCar"};

// The screens of 4:3, 16:9 and 21:9.
const QSize Screens[] = {{1024, 768}, {1280, 720}, {1680, 720}};

class TouchGamesTest : public LessonTest
{
protected:
    static bool Blocked() { return Scene().disableTouch->IsActive(); }

    // The touch game on screen.
    static TouchGame* Shown()
    {
        // The games of other parts can be in the scene at the same time, so the one wanted is the
        // one that is active together with its parents. Null when none is.
        for (TouchGame* game : FindAllIn<TouchGame>(Root())) {
            if (game->IsActiveInHierarchy())
                return game;
        }
        return nullptr;
    }

    template <class T>
    static T& Game()
    {
        return *Find<T>();
    }

    static QStringList Options(const TouchGame& game)
    {
        QStringList shown;
        // Stops at the option count, since the slots above it belong to no option of this
        // question.
        for (int slot = 0; slot < game.OptionCount(); ++slot)
            shown << game.textAnswers[slot]->Text();
        return shown;
    }

    // Nothing of it on the canvas, at any of the screens.
    static bool OutOfSightEverywhere(const QQuickItem* item)
    {
        // A wider or taller screen shows more around the canvas, so an item hidden at one shape
        // may peep out at another. The loop always visits each size, and the usual 1280 by 720 is
        // set again afterwards for the taps that follow.
        bool hidden = true;
        for (const QSize size : Screens) {
            Resize(size.width(), size.height());
            Settle();
            hidden = hidden && !IsInSight(item);
        }
        Resize(1280, 720);
        Settle();
        return hidden;
    }

    // Plays one question through: its entrance, the reveal and the way to the next.
    static void AnswerQuestion()
    {
        // The waits cover the slowest of the three games: entrances last up to 5 s, reveals up to
        // 9.45 s and exits up to 5 s. The same button is tapped twice, first to reveal and then to
        // go on.
        const auto* game = Shown();
        Advance(8s);
        Tap(game->textButton);
        Advance(12s);
        Tap(game->textButton);
        Advance(6s);
    }

    // The right option is "Đúng" and the wrong ones are "Sai 1", "Sai 2" and so on. With `last`
    // set the right one takes the highest slot; without it its place is random.
    static QByteArray Questions(const QStringList& questions, int wrong, bool last = true)
    {
        QJsonArray data;
        for (const QString& question : questions) {
            QJsonArray wrongs;
            for (int i = 0; i < wrong; ++i)
                wrongs.append(QString("Sai %1").arg(i + 1));
            data.append(
                QJsonObject{{"question", question}, {"answer", "Đúng"}, {"answer_last", last}, {"wrong", wrongs}});
        }
        return QJsonDocument(QJsonObject{{"data", data}}).toJson();
    }

    // Whether the figure's drawing changes within `seconds`, sampled every twentieth of a second.
    static bool Moves(const QObject* figure, const char* property, double seconds = 4)
    {
        // Collects the distinct values of the property as text; two are enough to show movement. A
        // name the figure does not have gives the same empty text each time, and so false. The
        // clock moves on by the whole span.
        QSet<QString> seen;
        for (double time = 0; time < seconds; time += 0.05) {
            seen << figure->property(property).toString();
            Advance(0.05s);
        }
        return seen.size() > 1;
    }

    static void Strip(const QString& name, std::initializer_list<double> moments)
    {
        double now = 0;
        for (const double moment : moments) {
            // The moments count from the call and must rise, so each step is the difference to the
            // one before. The picture's name takes tenths of a second, so 0.4 becomes "04". The
            // clock stays at the last moment.
            Advance(std::chrono::duration<double>(moment - now));
            now = moment;
            Screenshot(QString("%1-%2").arg(name).arg(moment * 10, 2, 'f', 0, '0'));
        }
    }
};

TEST_F(TouchGamesTest, ShapesArriveTakeTouchesAndRevealTheRightOne)
{
    PlayPart("TouchTheShape", TwoShapeQuestions);
    auto& game = Game<TouchTheShapeGame>();
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(Options(game).size(), 4);
    // With answer_last set, the right option comes after the three wrong ones, in slot 3.
    EXPECT_EQ(game.IndexCorrect(), 3);
    EXPECT_EQ(game.textAnswers[3]->Text(), "Hình tròn");
    // Before the entrance the question and rows wait outside the picture, even on the widest
    // screen.
    EXPECT_TRUE(OutOfSightEverywhere(game.boxQuestion));
    for (SceneObject* row : std::as_const(game.answers))
        EXPECT_TRUE(OutOfSightEverywhere(row));
    Advance(4.99s);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(game.shapes[3]->Playing(), "ShapeIdle");
    // Touch comes back exactly 5 s after the start, with the shapes at full size.
    Advance(0.01s);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(game.shapes[3]->LocalScaleX(), 1);
    EXPECT_EQ(game.textQuestion->opacity(), 1);

    // A touch crosses the option out without judging it, once however often it comes, the right one too.
    Tap(game.shapes[1]);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    Tap(game.shapes[1]);
    // Entry 4 is the colour of a crossed-out row; entries 0 to 3 are the slots' own colours, as
    // the untouched slot 0 shows.
    EXPECT_EQ(game.answerBG[1]->Color(), TouchTheShapeGame::colorsAnswer[4]);
    EXPECT_EQ(game.shapes[1]->Playing(), "ShapeShake");
    Tap(game.shapes[3]);
    EXPECT_EQ(game.answerBG[3]->Color(), TouchTheShapeGame::colorsAnswer[4]);
    EXPECT_EQ(game.answerBG[0]->Color(), TouchTheShapeGame::colorsAnswer[0]);

    Tap("Đáp án");
    EXPECT_TRUE(Blocked());
    Advance(3.39s);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(TextOf("textButton"), "Đáp án");
    Advance(0.01s);
    // The reveal lasts 3.4 s, and touch and the button's new words come back together.
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(TextOf("textButton"), "Tiếp theo");
    EXPECT_THAT(PlayingSounds().filter("sounds/congratulation-"), testing::SizeIs(1));
    // The right shape ends in the middle at 1.75 times its size, and its row has its own colour
    // again although it was crossed out.
    EXPECT_EQ(game.shapes[3]->LocalPosition(), QPointF(0, 0));
    EXPECT_EQ(game.shapes[3]->LocalScaleX(), 1.75);
    EXPECT_EQ(game.shapes[3]->Playing(), "ShapeShake");
    EXPECT_EQ(game.answerBG[3]->Color(), TouchTheShapeGame::colorsAnswer[3]);
    EXPECT_TRUE(game.shapeFaces[3]->GetSprite()->Path().endsWith("face-laugh.svg"));
    for (int wrong : {0, 1, 2}) {
        // The wrong shapes shrink to nothing, and their rows leave the picture.
        EXPECT_EQ(game.shapes[wrong]->LocalScaleX(), 0);
        EXPECT_TRUE(OutOfSightEverywhere(game.answers[wrong]));
    }
    // After the reveal a touch changes nothing.
    Tap(game.shapes[3]);
    EXPECT_EQ(game.answerBG[3]->Color(), TouchTheShapeGame::colorsAnswer[3]);

    Tap("Tiếp theo");
    EXPECT_TRUE(Blocked());
    Advance(2s);
    // Two seconds after the press the old question has gone and the new one is loaded, with its
    // entrance still to come.
    EXPECT_EQ(game.textQuestion->Text(), "Vạch kẻ đường có màu gì?");
    EXPECT_EQ(Options(game).size(), 2);
    // The first question used four slots. With two options now, the upper two must be hidden
    // rather than show old texts.
    EXPECT_FALSE(game.shapes[2]->isVisible() || game.answers[3]->isVisible());
    Advance(5s);
    EXPECT_EQ(game.shapes[0]->LocalScaleX(), 1);
    Tap("Đáp án");
    Advance(3.4s);
    Tap("Tiếp theo");
    Advance(1.99s);
    EXPECT_EQ(PartIndex(), 1);
    Advance(0.01s);
    // After the last question the same two seconds end in the next part, with touch free.
    EXPECT_EQ(PartIndex(), 2);
    EXPECT_FALSE(Blocked());
}

TEST_F(TouchGamesTest, OneToFourOptionsAndTheSlotsAboveOutOfReach)
{
    // Gives 4, 1, 2, 4 and 3 options in turn, so slots are both put away and brought back. Five
    // wrong options are more than fit: three are kept, and the right one still has its place.
    const int wrongs[] = {3, 0, 1, 5, 2};
    QJsonArray data;
    // Each call builds a lesson of one question; only that question is taken out and joined to the
    // list.
    for (const int wrong : wrongs)
        data.append(QJsonDocument::fromJson(Questions({"?"}, wrong)).object()["data"].toArray()[0]);
    PlayPart("TouchTheShape", QJsonDocument(QJsonObject{{"data", data}}).toJson());
    const auto& game = Game<TouchTheShapeGame>();
    for (const int wrong : wrongs) {
        const int options = std::min(wrong, 3) + 1;
        ASSERT_EQ(game.OptionCount(), options) << wrong;
        EXPECT_EQ(game.IndexCorrect(), options - 1);
        EXPECT_EQ(game.textAnswers[options - 1]->Text(), "Đúng");
        Advance(5s);
        for (int slot = 0; slot < TouchGame::Slots; ++slot) {
            EXPECT_EQ(IsInSight(game.shapes[slot]), slot < options) << wrong << slot;
            EXPECT_EQ(IsInSight(game.answers[slot]), slot < options) << wrong << slot;
        }
        // A slot above the options takes no touch, even one that reaches the game by another way.
        if (options < TouchGame::Slots) {
            // Calls the handler directly, because a hidden shape cannot be tapped. The index is
            // the first slot past the options.
            QMetaObject::invokeMethod(Find<TouchTheShapeGame>(), "OnClickedShape", Q_ARG(int, options));
            EXPECT_NE(game.shapes[options]->Playing(), "ShapeShake");
            EXPECT_EQ(game.answerBG[options]->Color(), TouchTheShapeGame::colorsAnswer.at(options));
        }
        // The 5 s above have already ended the entrance; the helper's longer wait before its first
        // tap does no harm.
        AnswerQuestion();
    }
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(TouchGamesTest, TheRightOptionTakesEverySlotAlike)
{
    QStringList questions;
    for (int i = 0; i < 40; ++i)
        questions << QString::number(i);
    PlayPart("TouchTheShape", Questions(questions, 3, false));
    std::array<int, 4> counts{};
    for (int i = 0; i < 40; ++i) {
        // A right slot outside 0 to 3, such as -1 for none, makes at() throw instead of counting
        // in the wrong place.
        ++counts.at(Shown()->IndexCorrect());
        AnswerQuestion();
    }
    EXPECT_EQ(PartIndex(), 2);
    // Forty random places make ten a slot on average. The limit of five leaves room for chance but
    // catches a slot that is hardly ever used.
    for (const int count : counts)
        EXPECT_GE(count, 5);
}

TEST_F(TouchGamesTest, TheLastQuestionFileCountsAndAPartWithoutQuestionsIsSkippedOnce)
{
    // Which question appears tells which file was read: "Hai" is the one expected in both played
    // cases.
    const QByteArray first = Questions({"Một"}, 1), second = Questions({"Hai"}, 1);
    const QMap<QString, QByteArray> played[]
        = {{{"a.json", first}, {"b.json", second}}, {{"a.json", second}, {"b.JSON", first}, {"c.txt", first}}};
    // No file at all, no JSON file, a last file that cannot be read although the first could, an
    // empty list, and an array where an object belongs. A broken last file does not fall back on
    // the one before.
    const QMap<QString, QByteArray> skipped[] = {{}, {{"a.txt", first}}, {{"a.json", first}, {"b.json", "{oops"}},
        {{"a.json", R"({"data":[]})"}}, {{"a.json", "[1]"}}};
    for (const QString& type : GameTypes) {
        for (const auto& files : played)
            AddPart(type, files);
        for (const auto& files : skipped)
            AddPart(type, files);
    }
    AddSlide();
    PlayLesson();
    // Each game has seven parts, two that play and five that do not, so the games start at parts
    // 0, 7 and 14.
    const int perGame = std::ssize(played) + std::ssize(skipped);
    for (int start = 0; start < perGame * std::ssize(GameTypes); start += perGame) {
        for (int part = start; part < start + std::ssize(played); ++part) {
            ASSERT_EQ(PartIndex(), part);
            EXPECT_EQ(Shown()->textQuestion->Text(), "Hai");
            // The press on the second played part passes over five parts at once and lands on the
            // next game, or on the slide after the last.
            Press(Qt::Key_Right);
        }
    }
    EXPECT_EQ(Scene().PartType(), LessonPartType::PHOTO_SLIDE);
    // Two of the five skipped parts of each game log an error, and each of these only once.
    EXPECT_EQ(Logged("Cannot read the question file"), 2 * std::ssize(GameTypes));
}

TEST_F(TouchGamesTest, LeavingAtAnyMomentGivesTouchBackAndTheGameComesBackAtHome)
{
    PlayPart("TouchTheShape", TwoShapeQuestions);
    auto& game = Game<TouchTheShapeGame>();
    // In the entrance, in the reveal, and on the way to the next question.
    for (const int step : {0, 1, 2}) {
        if (step > 0) {
            Advance(5s);
            Tap("Đáp án");
        }
        if (step > 1) {
            Advance(3.4s);
            Tap("Tiếp theo");
        }
        Advance(step == 1 ? 2.7s : 1s);
        Press(Qt::Key_Right);
        EXPECT_EQ(PartIndex(), 2);
        EXPECT_FALSE(Blocked());
        Press(Qt::Key_Left);
        ASSERT_EQ(PartIndex(), 1);
        EXPECT_EQ(game.textQuestion->Text(), "Biển báo cấm có hình gì?");
        Advance(5s);
        EXPECT_FALSE(Blocked());
        // Five seconds after the return each item must stand at home, wherever it was when the
        // part was left.
        EXPECT_EQ(game.boxQuestion->LocalPosition(), QPointF(-318, 318));
        for (int slot = 0; slot < TouchGame::Slots; ++slot) {
            // The rows lie 128 apart, at 148, 20, -108 and -236 for slots 0 to 3. The shapes stand
            // two by two, even slots on the left and slots 0 and 1 on top.
            EXPECT_EQ(game.answers[slot]->LocalPosition(), QPointF(-318, 148 - 128 * slot)) << step << slot;
            EXPECT_EQ(game.shapes[slot]->LocalPosition(), QPointF(slot % 2 ? 124 : -124, slot < 2 ? 124 : -124));
            EXPECT_EQ(game.shapes[slot]->LocalScaleX(), 1);
            EXPECT_EQ(game.shapes[slot]->LocalScaleY(), 1);
            EXPECT_EQ(game.shapeFaces[slot]->opacity(), 1);
            EXPECT_EQ(game.answerBG[slot]->Color(), TouchTheShapeGame::colorsAnswer.at(slot));
        }
        EXPECT_EQ(TextOf("textButton"), "Đáp án");
        // Out and in once more, so that the next round counts its time from a fresh entrance.
        Press(Qt::Key_Left);
        Press(Qt::Key_Right);
    }
}

// Three options with the right one last, then a question with no wrong options, which leaves a
// single one.
constexpr auto TwoChildQuestions = R"({"data":[
    {"question":"Bạn nào đi đúng luật?","answer":"Đi trên vỉa hè","answer_last":true,
     "wrong":["Chạy dưới lòng đường","Đá bóng bên đường"]},
    {"question":"Sang đường, em đi cùng ai?","answer":"Người lớn"}]})";

TEST_F(TouchGamesTest, ChildrenArriveTakeTouchesAndTheTeacherShowsTheLetter)
{
    PlayPart("TouchTheChild", TwoChildQuestions);
    auto& game = Game<TouchTheChildGame>();
    ASSERT_EQ(game.IndexCorrect(), 2);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(game.teacherFace->Playing(), "TeacherIdle");
    // The letter follows from the slot, so slot 2 gives C. It is set from the start, which is why
    // its card must be out of sight until the reveal.
    EXPECT_EQ(game.resultText->Text(), "C");
    for (const QQuickItem* part : {game.boxQuestion, game.resultImage, static_cast<SceneObject*>(game.teacherFace)})
        EXPECT_TRUE(OutOfSightEverywhere(part));
    Advance(2.39s);
    // The children arrive one after another: at 2.39 s the first is at full size and the third has
    // not begun.
    EXPECT_EQ(game.kids[0]->LocalScaleX(), 1);
    EXPECT_EQ(game.kids[2]->LocalScaleX(), 0);
    Advance(1.1s);
    EXPECT_TRUE(Blocked());
    Advance(0.01s);
    // The entrance is over at 3.5 s: 2.39 + 1.1 + 0.01.
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(game.kids[0]->Playing(), "KidIdle");

    Tap(game.kids[1]);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    Tap(game.kids[1]);
    EXPECT_EQ(game.kids[1]->Playing(), "KidShake");
    // A touched child gets a red badge with a white name; the others keep their white badge.
    EXPECT_EQ(game.kidColorImages[1]->Color(), QColor(255, 0, 0));
    EXPECT_EQ(game.kidNameTexts[1]->Color(), QColor(255, 255, 255));
    EXPECT_EQ(game.kidColorImages[0]->Color(), QColor(255, 255, 255));

    Tap("Đáp án");
    EXPECT_TRUE(Blocked());
    Advance(4s);
    // After 4 s of the reveal the right answer is in the middle, and the wrong answers and
    // children have gone.
    EXPECT_EQ(game.answers[2]->LocalX(), 0);
    for (const int wrong : {0, 1}) {
        EXPECT_EQ(game.answers[wrong]->LocalScaleX(), 0);
        EXPECT_TRUE(OutOfSightEverywhere(game.kids[wrong]));
    }
    Advance(0.5s);
    // Half a second later the right child has moved over to the left, to make way for the teacher.
    EXPECT_EQ(game.kids[2]->LocalX(), -480);
    Advance(4.94s);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(game.teacherFace->Playing(), "TeacherShake");
    EXPECT_EQ(game.teacherFace->LocalY(), 0);
    EXPECT_EQ(game.resultImage->LocalY(), 0);
    EXPECT_EQ(game.resultText->opacity(), 1);
    Advance(0.01s);
    // The reveal lasts 9.45 s here: 4 + 0.5 + 4.94 + 0.01.
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(TextOf("textButton"), "Tiếp theo");

    Tap("Tiếp theo");
    Advance(2.49s);
    EXPECT_EQ(game.textQuestion->Text(), "Bạn nào đi đúng luật?");
    EXPECT_TRUE(OutOfSightEverywhere(game.teacherFace));
    Advance(0.01s);
    // The question changes 2.5 s after the press. The check just before shows that the teacher is
    // out of sight by then, before the new letter is set.
    EXPECT_EQ(game.textQuestion->Text(), "Sang đường, em đi cùng ai?");
    // It comes down from where the last question rose to, another two hundred higher.
    EXPECT_GT(game.boxQuestion->LocalY(), 300);
    EXPECT_EQ(game.OptionCount(), 1);
    // The single option is in slot 0, so the letter is A.
    EXPECT_EQ(game.resultText->Text(), "A");
    Advance(3.5s);
    Tap("Đáp án");
    // The right child stands in the first place already.
    Advance(4s);
    EXPECT_EQ(game.kids[0]->LocalX(), -480);
    Advance(4.95s);
    // By 8.95 s the reveal is done, half a second less than with three options, because there is
    // no child to move across first.
    EXPECT_EQ(TextOf("textButton"), "Tiếp theo");
    Tap("Tiếp theo");
    Advance(2.5s);
    EXPECT_EQ(PartIndex(), 2);
    EXPECT_FALSE(Blocked());
}

TEST_F(TouchGamesTest, ChildScreens)
{
    PlayPart("TouchTheChild", TwoChildQuestions);
    // The last moment is the end of the entrance, so the tap after it is not blocked.
    Strip("child-entrance", {0.4, 1.2, 2.2, 3.5});
    Tap(Game<TouchTheChildGame>().kids[0]);
    Advance(0.2s);
    Screenshot("child-touched");
    Tap("Đáp án");
    // Ends at 9.45 s, when the button takes presses again.
    Strip("child-reveal", {2.2, 4.2, 4.8, 5.6, 7.0, 9.45});
    Tap("Tiếp theo");
    Strip("child-exit", {0.3, 0.8, 1.6});
}

// One question for each way to the reveal: three wrong touches, a touch on the right car, and the
// button.
constexpr auto ThreeCarQuestions = R"({"data":[
    {"question":"Xe nào chở người bệnh?","answer":"Xe cứu thương","answer_last":true,
     "wrong":["Xe chở rác","Xe tải","Xe buýt"]},
    {"question":"Ngồi trên ô tô, em cần làm gì?","answer":"Thắt dây an toàn","answer_last":true,"wrong":["Thò tay ra"]},
    {"question":"Xe nào chữa cháy?","answer":"Xe cứu hỏa","answer_last":true,"wrong":["Xe đạp","Xe máy"]}]})";

TEST_F(TouchGamesTest, CarsDriveInAndTheThirdTouchRevealsTheRightOne)
{
    PlayPart("TouchTheCar", ThreeCarQuestions);
    auto& game = Game<TouchTheCarGame>();
    ASSERT_EQ(game.IndexCorrect(), 3);
    EXPECT_TRUE(Blocked());
    EXPECT_THAT(PlayingSounds(), Contains("sounds/slide-up"));
    for (const QQuickItem* part : {game.boxQuestion, game.answers[0], static_cast<SceneObject*>(game.cars[1])})
        EXPECT_TRUE(OutOfSightEverywhere(part));
    // The cars run while they drive in, and stand idle once touch is free at 2.5 s.
    EXPECT_EQ(game.cars[2]->Playing(), "CarRun");
    Advance(2.49s);
    EXPECT_TRUE(Blocked());
    Advance(0.01s);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(game.cars[2]->Playing(), "CarIdle");
    EXPECT_EQ(game.cars[2]->LocalPosition(), QPointF(-200, -200));

    // The same wrong car twice counts once.
    Tap(game.cars[0]);
    EXPECT_EQ(PlayingSounds().filter("sounds/wrong-").size(), 1);
    Tap(game.cars[0]);
    EXPECT_EQ(game.CountChoose(), 1);
    EXPECT_EQ(game.cars[0]->Playing(), "CarBack");
    Advance(0.3s);
    // The row has turned to the wrong colour 0.3 s after the touch, while the car is driving back.
    EXPECT_EQ(game.answers[0]->property("color").value<QColor>(), TouchTheCarGame::colorWrong);
    Advance(2s);
    EXPECT_TRUE(OutOfSightEverywhere(game.cars[0]));
    Tap(game.cars[1]);
    // Two wrong cars are not enough to end the question.
    EXPECT_FALSE(game.IsAnswered());
    Tap(game.cars[2]);
    // The third wrong touch leaves only the right car, so the game reveals it without waiting for
    // the button.
    EXPECT_TRUE(game.IsAnswered());
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(game.cars[3]->Playing(), "CarIdle");

    // The third touch reveals at once: the right car's sound after a second and a half, touch back at 6.75 s.
    Advance(1.49s);
    EXPECT_THAT(PlayingSounds(), Not(Contains("sounds/right-2")));
    Advance(0.02s);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/right-2"));
    Advance(3.25s);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/trumpet"));
    Advance(1.98s);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(TextOf("textButton"), "Đáp án");
    Advance(0.01s);
    // The moments add up from the third touch: 1.49, 1.51, 4.76, 6.74 and now 6.75 s.
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(TextOf("textButton"), "Tiếp theo");
    EXPECT_EQ(game.cars[3]->Playing(), "CarCongratulation");
    // The right car has come to the front at 1.3 times its size and stays there until the class
    // goes on.
    EXPECT_EQ(game.cars[3]->LocalPosition(), QPointF(100, 0));
    EXPECT_EQ(game.cars[3]->LocalScaleX(), 1.3);
    EXPECT_EQ(game.answers[3]->property("color").value<QColor>(), TouchTheCarGame::colorCorrect);
    EXPECT_EQ(game.answers[1]->property("color").value<QColor>(), TouchTheCarGame::colorWrong);

    Tap("Tiếp theo");
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(game.cars[3]->Playing(), "CarRun");
    Advance(1s);
    EXPECT_TRUE(game.road->isVisible());
    Advance(3.5s);
    // The exit takes 5 s in all. The road is on show at 1 s, the right car is out of the picture
    // by 4.5 s, and the new question replaces the old one at 5 s.
    EXPECT_TRUE(OutOfSightEverywhere(game.cars[3]));
    Advance(0.49s);
    EXPECT_EQ(game.textQuestion->Text(), "Xe nào chở người bệnh?");
    Advance(0.01s);
    EXPECT_FALSE(game.road->isVisible());
    EXPECT_EQ(game.textQuestion->Text(), "Ngồi trên ô tô, em cần làm gì?");

    // A touch on the right car reveals at once, and its row blinks green.
    Advance(2.5s);
    // Two options with the right one last, so car 1 is right and car 0 is the one sent back.
    Tap(game.cars[1]);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/ding"));
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(game.cars[0]->Playing(), "CarBack");
    Advance(0.3s);
    EXPECT_EQ(game.answers[1]->property("color").value<QColor>(), TouchTheCarGame::colorCorrect);
    Advance(1.7s);
    // Two seconds after the touch the car is in the middle. The remaining 4.74 + 0.01 s complete
    // the same 6.75 s as after three wrong touches.
    EXPECT_EQ(game.cars[1]->LocalPosition(), QPointF(0, 0));
    Advance(4.74s);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(TextOf("textButton"), "Đáp án");
    Advance(0.01s);
    EXPECT_EQ(TextOf("textButton"), "Tiếp theo");
    EXPECT_FALSE(Blocked());
    Tap("Tiếp theo");
    Advance(5s);

    // The teacher's button sends the wrong cars back at once, and touch comes back with the words.
    Advance(2.5s);
    Tap("Đáp án");
    // No car was touched in this question, so both wrong ones must leave now.
    EXPECT_EQ(game.cars[0]->Playing(), "CarBack");
    EXPECT_EQ(game.cars[1]->Playing(), "CarBack");
    Advance(6.74s);
    EXPECT_TRUE(Blocked());
    Advance(0.01s);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(TextOf("textButton"), "Tiếp theo");
    Tap("Tiếp theo");
    Advance(5s);
    EXPECT_EQ(PartIndex(), 2);
    EXPECT_FALSE(Blocked());
}

TEST_F(TouchGamesTest, CarScreens)
{
    PlayPart("TouchTheCar", ThreeCarQuestions);
    // Ends at 2.5 s, when the entrance is over and the cars can be touched.
    Strip("car-entrance", {0.3, 1.0, 1.8, 2.5});
    Tap(Game<TouchTheCarGame>().cars[0]);
    Strip("car-wrong", {0.3, 1.2});
    // Car 3 is the right one, so this tap starts the reveal; the strip after it runs to 6.75 s,
    // when the button is live again.
    Tap(Game<TouchTheCarGame>().cars[3]);
    Strip("car-reveal", {0.5, 1.6, 2.2, 3.2, 6.75});
    Tap("Tiếp theo");
    Strip("car-exit", {0.6, 1.2, 2.5, 4.2});
}

TEST_F(TouchGamesTest, TheSampleLessonHasAPartOfEach)
{
    for (const QString& type : GameTypes) {
        PlayDemoPart(type);
        EXPECT_GE(Shown()->OptionCount(), 2) << type.toStdString();
        // Longer than the longest entrance of the three, the 5 s of the shapes.
        Advance(6s);
        EXPECT_FALSE(Blocked());
        // Leaves the lesson, so that the next sample part is opened from the home screen.
        Scene().GoToHomeScreen();
        Settle();
    }
}

TEST_F(TouchGamesTest, EveryTouchGameLeftInItsRevealComesBackWithEverythingAtRest)
{
    for (const QString& type : GameTypes) {
        AddPart(type, {{"q.json", Questions({"Một", "Hai"}, 3)}});
        AddSlide();
    }
    PlayLesson();
    for (int kind = 0; kind < std::ssize(GameTypes); ++kind) {
        // A slide follows each game, so the games are parts 0, 2 and 4.
        const int part = 2 * kind;
        ASSERT_EQ(PartIndex(), part);
        const TouchGame* game = Shown();
        // Lists the place and scale of each scene object under the game, however deep, so that one
        // comparison catches anything left out of place.
        const auto rest = [game] {
            QList<QList<double>> places;
            for (const QQuickItem* item : game->findChildren<SceneObject*>()) {
                const auto* part = static_cast<const SceneObject*>(item);
                places << QList<double>{part->LocalX(), part->LocalY(), part->LocalScaleX(), part->LocalScaleY()};
            }
            return places;
        };
        Advance(8s);
        // Taken 8 s after the game appears, as is the second list further down, so both see the
        // game at the same point.
        const auto before = rest();
        Tap(game->textButton);
        // While the right card comes forward, while the teacher rises, while the right car comes forward.
        const std::chrono::duration<double> moving[] = {2.7s, 5s, 1.8s};
        // One wait for each game, in the order of GameTypes.
        Advance(moving[kind]);
        Press(Qt::Key_Right);
        EXPECT_FALSE(Blocked());
        Press(Qt::Key_Left);
        ASSERT_EQ(PartIndex(), part);
        EXPECT_EQ(game->textQuestion->Text(), "Một");
        Advance(8s);
        // Exact equality is meant: an interrupted movement must leave no remainder, however small.
        EXPECT_TRUE(rest() == before) << GameTypes[kind].toStdString();
        EXPECT_FALSE(Blocked());
        // One press to the slide and one to the next game.
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
    }
}

TEST_F(TouchGamesTest, EveryTouchOfAFigureIsHeardAndOnlyTheFirstPlaysTheGamesOwnSound)
{
    for (const QString& type : GameTypes)
        AddPart(type, {{"q.json", Questions({"?"}, 3)}});
    PlayLesson();
    // The right option is last, in slot 3, so the figure in slot 0 is a wrong one in each game.
    // For the cars its own sound is that of a wrong pick.
    const std::pair<const QQuickItem*, QString> firstFigures[] = {{Game<TouchTheShapeGame>().shapes[0], "sounds/click"},
        {Game<TouchTheChildGame>().kids[0], "sounds/click"}, {Game<TouchTheCarGame>().cars[0], "sounds/wrong-"}};
    for (const auto& [figure, own] : firstFigures) {
        Advance(8s);
        Tap(figure);
        EXPECT_EQ(PlayingSounds().filter(own).size(), 1) << own.toStdString();
        // The general tap sound must not play on top of the game's own.
        EXPECT_THAT(PlayingSounds(), Not(Contains("sounds/tap")));
        // The figure has been crossed out: the second touch changes nothing, but the class hears that it came.
        Tap(figure);
        EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
        // A single wrong figure never ends the question, not even with the cars, where the third
        // would.
        EXPECT_EQ(Shown()->IsAnswered(), false);
        Press(Qt::Key_Right);
    }
}

TEST_F(TouchGamesTest, EveryStateOfTheFiguresIsAnAnimation)
{
    AddPart("TouchTheShape", {{"q.json", Questions({"?"}, 3)}});
    AddPart("TouchTheChild", {{"q.json", Questions({"?"}, 3)}});
    AddPart("TouchTheCar", {{"q.json", Questions({"?"}, 3)}});
    PlayLesson();

    const auto& shape = Game<TouchTheShapeGame>();
    Advance(5s);
    EXPECT_EQ(shape.shapes[0]->Playing(), "ShapeIdle");
    // Each call may run for four seconds of idling, and the second runs only if the first saw
    // movement.
    EXPECT_TRUE(Moves(shape.shapes[0], "blinking") && Moves(shape.shapes[0], "bob"));
    Tap(shape.shapes[0]);
    // One second is enough for the shake, which shows in the tilt.
    EXPECT_TRUE(Moves(shape.shapes[0], "tilt", 1));
    Press(Qt::Key_Right);

    const auto& child = Game<TouchTheChildGame>();
    Advance(3.5s);
    EXPECT_EQ(child.kids[1]->Playing(), "KidIdle");
    EXPECT_TRUE(Moves(child.kids[1], "blinking") && Moves(child.kids[1], "sway"));
    Tap(child.kids[1]);
    EXPECT_TRUE(Moves(child.kids[1], "shake", 1));
    EXPECT_EQ(child.teacherFace->Playing(), "TeacherIdle");
    EXPECT_TRUE(Moves(child.teacherFace, "blinking"));
    Tap("Đáp án");
    // Late enough in the 9.45 s reveal for the teacher to be up and waving.
    Advance(8s);
    EXPECT_EQ(child.teacherFace->Playing(), "TeacherShake");
    EXPECT_TRUE(Moves(child.teacherFace, "wave", 1));
    Press(Qt::Key_Right);

    const auto& car = Game<TouchTheCarGame>();
    const auto turning = [&car](int slot) {
        const double before = car.cars[slot]->property("turn").toDouble();
        Advance(0.1s);
        const double after = car.cars[slot]->property("turn").toDouble();
        // The angle wraps at 360, so the difference is taken round the circle: 350 to 10 gives 20,
        // forwards, and 10 to 350 gives 340, backwards. It holds only if the wheel turns less than
        // half a circle in 0.1 s. A wheel standing still would also give 1.
        return std::fmod(after - before + 360, 360) < 180 ? 1 : -1;
    };
    // Inside the 2.5 s entrance: this second and the 0.6 s of sampling below end before the cars
    // stop.
    Advance(1s);
    EXPECT_EQ(car.cars[0]->Playing(), "CarRun");
    EXPECT_EQ(turning(0), 1);
    EXPECT_TRUE(Moves(car.cars[0], "bounce", 0.5));
    Advance(1.5s);
    EXPECT_EQ(car.cars[0]->Playing(), "CarIdle");
    // The wheels of a parked car stand still while its body goes on bouncing.
    EXPECT_FALSE(Moves(car.cars[0], "turn"));
    EXPECT_TRUE(Moves(car.cars[0], "bounce", 3));
    Tap(car.cars[0]);
    EXPECT_EQ(car.cars[0]->Playing(), "CarBack");
    // A wrong car backs out, so its wheels turn the other way.
    EXPECT_EQ(turning(0), -1);
    Tap("Đáp án");
    Advance(3.1s);
    // The right car celebrates well before touch returns at 6.75 s.
    EXPECT_EQ(car.cars[3]->Playing(), "CarCongratulation");
    EXPECT_TRUE(Moves(car.cars[3], "hop", 1));
    EXPECT_EQ(turning(3), 1);
}

TEST_F(TouchGamesTest, ShapeScreens)
{
    PlayPart("TouchTheShape", TwoShapeQuestions);
    // Ends with the entrance at 5 s, so the shape takes the tap that follows.
    Strip("shape-entrance", {0.6, 1.4, 2.7, 3.5, 5});
    Tap(Game<TouchTheShapeGame>().shapes[1]);
    Advance(0.3s);
    Screenshot("shape-touched");
    Tap("Đáp án");
    // The last picture, at 4.5 s, is over a second after the button came back, and shows the
    // revealed shape at rest in its place.
    Strip("shape-reveal", {1.2, 2.6, 2.9, 3.4, 4.5});
    Tap("Tiếp theo");
    Strip("shape-exit", {0.4, 1.2, 1.8});
}

} // namespace
