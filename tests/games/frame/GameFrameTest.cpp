/*
 * Plays whole lessons made of small written parts to check what the games share: skipping parts
 * that cannot be played, acting on keys, finding files in part folders, loading sprites and
 * shuffling answers. A lesson test adds its parts in order, plays the lesson, then sends keys or
 * taps and reads the scene. Loads finish later than the call that starts them, so Settle comes
 * before a look at what was loaded. The last test needs no scene and calls the question container
 * alone.
 */
#include "games/find-picture/FindPictureGame.h"
#include "games/frame/GameLoaders.h"
#include "games/frame/Questions.h"
#include "games/quiz-mn/QuizMNGame.h"
#include "services/AudioManager.h"
#include "support/LessonTest.h"

namespace {

constexpr auto OneQuestion = R"({"data":[{"q":"Một?","a":["x"],"r":"1"}]})";

using GameFrameTest = LessonTest;

TEST_F(GameFrameTest, APartWithoutQuestionsIsSkippedOnceAndPlaysNoLeftovers)
{
    // In order: no files at all, no JSON file, JSON that does not parse, an empty list and no
    // list. The first three account for the messages counted at the end, one each.
    const QMap<QString, QByteArray> broken[]
        = {{}, {{"a.txt", "x"}}, {{"a.json", "{oops"}}, {{"a.json", R"({"data":[]})"}}, {{"a.json", "{}"}}};
    for (const auto& files : broken) {
        // Good parts take the even places 0 to 8 and broken ones the odd places 1 to 9, so one
        // press of Right goes from 0 to 2. Reading b.json would raise the count of unreadable
        // files, which must stay at 1.
        AddPart("4", {{"a.json", OneQuestion}, {"b.json", "never read"}});
        AddPart("4", files);
    }
    AddSlide();
    PlayLesson();
    for (int part = 0; part < 10; part += 2) {
        EXPECT_EQ(PartIndex(), part);
        Press(Qt::Key_Right);
    }
    EXPECT_EQ(Scene().PartType(), LessonPartType::PHOTO_SLIDE);
    EXPECT_EQ(Logged("Thư mục câu hỏi không tồn tại."), 1);
    EXPECT_EQ(Logged("Không tìm thấy file cấu hình câu hỏi."), 1);
    EXPECT_EQ(Logged("Cannot read the question file"), 1);
}

TEST_F(GameFrameTest, ArrowsActWhenPressedAndPageKeysWhenReleased)
{
    // PlayPart leaves the lesson at part 1, with a part to go to on either side.
    PlayPart("4", OneQuestion);
    KeyDown(Qt::Key_PageUp);
    EXPECT_EQ(PartIndex(), 1);
    KeyUp(Qt::Key_PageUp);
    EXPECT_EQ(PartIndex(), 0);
    Press(Qt::Key_Right);
    KeyDown(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 2);
    // The slides act on a release, but not on that of a press they never saw.
    KeyUp(Qt::Key_Right);
    EXPECT_EQ(Scene().PartType(), LessonPartType::PHOTO_SLIDE);
}

// The picture quiz, the music quiz and find the picture, in folders that their author began with a "/".
TEST_F(GameFrameTest, APartFolderBegunWithASlashKeepsItsPicturesAndSounds)
{
    AddPart("7",
        {{"a.json", R"({"data":[{"q":"Màu gì?","a":["red.png","blue.png"],"r":"red.png","audio":"q.ogg"}]})"},
            {"red.png", Png(Qt::red)}, {"blue.png", Png(Qt::blue)}, {"q.ogg", Media("tone.ogg")}});
    AddPart("8",
        {{"a.json", R"({"data":[{"q":"Bài gì?","a":["x","y"],"r":"1","audio":"q.ogg"}]})"},
            {"q.ogg", Media("tone.ogg")}});
    AddPart("1",
        {{"a.json", R"({"data":[{"q":"Tranh gì?","a":["x","y"],"r":"1","image":"picture.png"},
            {"q":"Một","a":["x","y"],"r":"1"}]})"},
            {"picture.png", Png()}});
    AddSlide();
    // The parts are still text here, so the slash has to go in before PlayLesson uses them.
    for (QString& part : parts)
        part.replace(R"("path":")", R"("path":"/)");
    PlayLesson();

    // Channel 2 carries the question's sound and channel 0 the music of a part. The folder is
    // compared too, because parts 0 and 1 both call their sound q.ogg.
    const auto questionSounds = [](const QString& folder) {
        Tap("Nghe lại câu hỏi");
        const AudioSource* question = AudioManager::Instance->MusicChannel(2);
        EXPECT_TRUE(question && question->IsPlaying() && question->Clip()->Path().endsWith(folder + "/q.ogg"));
        // It is no part music: the part has no music buttons, and its channels are silent.
        EXPECT_FALSE(IsShown("Nhạc 1"));
        const AudioSource* music = AudioManager::Instance->MusicChannel(0);
        EXPECT_FALSE(music && music->IsPlaying());
    };
    for (const AnswerItem* cell : std::as_const(Find<QuizMNGame>()->boxAnswer->items)) {
        if (cell->IsActive()) {
            const SpritePtr picture = qobject_cast<const PictureAnswerItem*>(cell)->image->GetSprite();
            EXPECT_TRUE(picture && picture->Path().endsWith("/part0/" + cell->Data().answer))
                << cell->Data().answer.toStdString();
        }
    }
    questionSounds("/part0");
    Press(Qt::Key_Right);
    Settle();
    ASSERT_EQ(PartIndex(), 1);
    questionSounds("/part1");
    Press(Qt::Key_Right);
    Settle();
    ASSERT_EQ(PartIndex(), 2);
    const SpritePtr picture = Find<FindPictureGame>()->mainImagePicture->GetSprite();
    EXPECT_TRUE(picture && picture->Path().endsWith("/part2/picture.png"));
}

TEST_F(GameFrameTest, AGameWithoutALayoutIsSkipped)
{
    AddPart("4", {{"a.json", OneQuestion}});
    AddSlide();
    OpenLesson();
    // The reference is replaced after the lesson has opened and before its first part starts, so
    // that the game finds no layout.
    Scene().quizPanel->gameAssetRefs[int(GameType::TNDS)] = "layouts/Missing";
    SkipToContents();
    EXPECT_EQ(PartIndex(), 1);
}

TEST_F(GameFrameTest, AnImageLoaderHoldsItsSpriteOnlyWhileActive)
{
    auto* picture = Show<Picture>("import Zor.Games.Frame; Picture { ImageLoader { visible: false } }");
    auto* loader = FindIn<ImageLoader>(picture);
    loader->spriteRef = "icons/home";
    loader->SetActive(true);
    // Switched off before the load can finish: the sprite that arrives late must not reach the
    // picture.
    loader->SetActive(false);
    Settle();
    EXPECT_FALSE(picture->GetSprite());
    loader->SetActive(true);
    Settle();
    EXPECT_TRUE(picture->GetSprite());

    // A reference to something that is no sprite is logged and leaves the old picture in place,
    // while an empty one clears it at once, without a Settle.
    loader->spriteRef = "sounds/tap";
    loader->LoadOrUpdateSprite();
    Settle();
    EXPECT_EQ(Logged("Không thể tải sprite từ địa chỉ: sounds/tap"), 1);
    EXPECT_TRUE(picture->GetSprite());
    loader->spriteRef = "";
    loader->LoadOrUpdateSprite();
    EXPECT_FALSE(picture->GetSprite());
}

TEST(QuestionContainerTest, ShufflesTheAnswersButKeepsARightOneLastWhenAsked)
{
    const QuestionContainer container({.honoursRightLast = true});
    QSet<QString> firsts;
    for (int i = 0; i < 50; ++i) {
        // The "r" counts from 1, so "3" means c. Five answers are cut to the first four before the
        // shuffle, which is why e never comes up in front.
        QuestionJson entry{{.a = {"a", "b", "c", "d", "e"}, .r = "3"}};
        entry.rlast = 1;
        const Question question = container.ConvertFrom(entry);
        ASSERT_EQ(question.answer.size(), 4);
        EXPECT_TRUE(question.answer.back().isCorrect && question.answer.back().answer == "c");
        firsts << question.answer.front().answer;
    }
    EXPECT_EQ(firsts, QSet<QString>({"a", "b", "d"}));
}

} // namespace
