/*
 * Takes two accounts from the splash through sign-in, download and the start of a lesson, then
 * does it again with the server stopped and the app restarted. The second half depends on what the
 * first left on the device, so the order of the steps matters. The helpers wait for a scene or a
 * text before they act.
 */
#include "platform/Scenes.h"
#include "services/StudyManager.h"
#include "support/AppTest.h"

namespace {

// The whole app from the splash on, by taps and keys alone.
class FirstLessonTest : public AppTest, public testing::WithParamInterface<Demo::DemoAccount>
{
protected:
    static constexpr auto LessonName = "An toàn giao thông";

    static bool Reaches(const QString& scene)
    {
        return PlayUntil([&] { return Scenes::CurrentName() == scene; });
    }

    static bool Shows(const QString& text)
    {
        return PlayUntil([&] { return IsShown(text); });
    }

    static void TapWhenShown(const QString& name)
    {
        ASSERT_TRUE(Shows(name)) << name.toStdString();
        Advance(0.5s);
        Tap(name);
    }

    static void StartTheLesson()
    {
        TapWhenShown("BẮT ĐẦU");
        ASSERT_TRUE(Reaches("LessonScene"));
        EXPECT_EQ(StudyManager::Instance->Lesson()->name, LessonName);
        EXPECT_FALSE(StudyManager::Instance->LessonPlay()->parts.empty());
    }
};

// The names go by position, so they must keep the order of the values.
INSTANTIATE_TEST_SUITE_P(, FirstLessonTest, testing::Values(Demo::Teacher, Demo::Administrator),
    [](const auto& account) { return account.index == 0 ? "Teacher" : "Administrator"; });

TEST_P(FirstLessonTest, ALessonDownloadedOnTheFirstStartPlaysAgainWithTheServerGone)
{
    LoadScene("SplashScene");
    ASSERT_TRUE(Reaches("SignInScene"));
    TapWhenShown("buttonLabel"); // the publisher's notice
    Tap("inputEmail");
    Type(GetParam().Email);
    Press(Qt::Key_Return);
    // Nothing taps the password field: Return in the email field has to move the focus there.
    Type(GetParam().Password);
    Press(Qt::Key_Return);
    ASSERT_TRUE(Reaches("HomeScene"));
    const QString name = TextOf("username");
    TapWhenShown(LessonName);
    TapWhenShown("TẢI VỀ");
    // A failed ASSERT only leaves the helper it is in; this wrapper ends the test too, before the
    // server is stopped.
    ASSERT_NO_FATAL_FAILURE(StartTheLesson());

    server.Stop();
    RestartApp();
    LoadScene("SplashScene");
    TapWhenShown("buttonYesLabel"); // go on offline
    ASSERT_TRUE(Reaches("HomeScene"));
    EXPECT_EQ(TextOf("username"), name);
    // This lesson was not downloaded above, so offline it opens as locked.
    TapWhenShown("Lời chào đi trước");
    EXPECT_TRUE(Shows("ĐANG KHÓA"));
    TapWhenShown("Đóng");
    TapWhenShown(LessonName);
    StartTheLesson();
}

} // namespace
