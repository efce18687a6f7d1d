#include "platform/Scenes.h"
#include "services/AppManager.h"
#include "support/LessonTest.h"

namespace {

// The first sample lesson, every kind of part and every game, from its intro to the credits: by a presentation
// remote's keys alone, or by touching the screen's own buttons alone.
class SampleLessonTest : public LessonTest, public testing::WithParamInterface<bool>
{
protected:
    static bool ByKeys() { return GetParam(); }

    // One step forward, as the teacher would take it.
    static void Forward()
    {
        if (ByKeys()) {
            Press(Qt::Key_PageDown);
        } else {
            // The buttons fade when idle and come back at the first movement.
            Hover({640, 300});
            Tap("nextButton");
        }
        Advance(0.5s);
    }

    static bool Reaches(LessonPartType screen)
    {
        return PlayUntil([&] { return Scene().PartType() == screen; });
    }
};

INSTANTIATE_TEST_SUITE_P(
    , SampleLessonTest, testing::Bool(), [](const auto& byKeys) { return byKeys.param ? "ByKeys" : "ByTouch"; });

TEST_P(SampleLessonTest, PlaysFromItsIntroToTheCreditsAndIsRecordedAsLearned)
{
    OpenDemoLesson(1);
    ASSERT_TRUE(Reaches(LessonPartType::BEGIN));
    ASSERT_TRUE(PlayUntil([] { return IsShown("nextButton"); }));
    Forward();

    // Each part leaves at last, and none is skipped: a key or a tap goes through its pictures, video or game.
    QList<int> visited;
    for (int step = 0; step < 300 && Scene().PartType() != LessonPartType::OUTTRO; ++step) {
        if (visited.isEmpty() || visited.last() != PartIndex())
            visited << PartIndex();
        Forward();
    }
    ASSERT_EQ(Scene().PartType(), LessonPartType::OUTTRO) << "stuck in part " << PartIndex();
    EXPECT_EQ(visited.size(), 15);
    EXPECT_EQ(visited.last(), 14);

    ASSERT_TRUE(Reaches(LessonPartType::CREDIT));
    Tap("4 sao");
    Tap("commnentInput");
    Type("Các em rất thích trò chơi");
    Tap("sendButton");
    ASSERT_TRUE(WaitUntil([&] { return server.Ratings().size() == 1; }));
    Advance(3s);
    if (ByKeys())
        Press(Qt::Key_Right);
    else
        Tap("nextButton");
    EXPECT_TRUE(PlayUntil([] { return Scenes::CurrentName() == "HomeScene"; }));
    EXPECT_THAT(AppManager::Instance->GetLearnedLesson()->lessons, testing::ElementsAre(1));
}

} // namespace
