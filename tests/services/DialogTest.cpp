/*
 * Opens alerts, confirmations, waiting dialogs and toasts over a small scene and checks who
 * receives input, what is reported back and when they vanish. The dialogs come from prefabs held
 * by DialogManager, which the last part of one test swaps to provoke failures.
 */
#include "services/DialogManager.h"
#include "services/ToastManager.h"
#include "support/AppTest.h"
#include "ui/controls/Button.h"

#include <QSignalSpy>

namespace {

class DialogTest : public AppTest
{
protected:
    // The button in the scene is there to prove that input does not get through a dialog.
    DialogTest()
    {
        Show(R"(SceneObject {
            anchors.fill: parent
            Backdrop { source: "backgrounds/countryside" }
            TextButton { text: "Behind"; localX: -600; localY: 400 }
        })");
    }

    static void Look(const QString& name)
    {
        // Gives opening animations time to finish before the picture is taken.
        Advance(0.3s);
        Screenshot(name);
    }
};

TEST_F(DialogTest, AlertsStackAndBlockWhatIsBehindThem)
{
    const QSignalSpy behind(Find<Button>(), &Button::clicked);
    QStringList answered;
    DialogManager::Instance->ShowAlert("Một", {.OnClick = [&] { answered << "first"; }});
    DialogManager::Instance->ShowAlert(QString("Thầy cô vui lòng cập nhật phiên bản mới. ").repeated(30),
        {.SubTitle = "Phiên bản 3.1", .CloseText = "Đồng ý", .OnClick = [&] { answered << "second"; }});
    Look("alert");
    Tap("Behind");
    // Tabbing more often than the alert has buttons must keep the focus inside the upper alert, so
    // Space answers that one and Return then answers the one below.
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_EQ(answered, QStringList{"second"});
    EXPECT_EQ(TextOf("title"), "Thông báo");
    Press(Qt::Key_Return);
    EXPECT_EQ(answered, QStringList({"second", "first"}));
    EXPECT_TRUE(behind.isEmpty());
    EXPECT_FALSE(Find<UIAlertDialog>());
}

TEST_F(DialogTest, AConfirmationReportsItsAnswer)
{
    for (const QString button : {"Ở lại", "Có"}) {
        std::optional<bool> answer;
        DialogManager::Instance->ShowConfirm("Bạn có muốn tiếp tục với chế độ ngoại tuyến không?",
            {.NoText = "Ở lại", .OnClick = [&](bool yes) { answer = yes; }});
        Look("confirm");
        Tap(button);
        // An empty optional equals neither true nor false, so a callback that was not called fails
        // here too.
        EXPECT_EQ(answer, button == "Có");
    }
}

TEST_F(DialogTest, WaitingDialogsLastUntilDismissedOrTheSceneGoes)
{
    const auto loading = DialogManager::Instance->ShowLoading(
        "Đang tải dữ liệu", UILoadingDialog::ShowOptions{.Description = "Vui lòng đợi trong giây lát..."});
    Look("loading");
    EXPECT_TRUE(IsShown("description"));
    // A blank description hides its line on a dialog that is already open.
    loading->Show("", UILoadingDialog::ShowOptions{.Description = " "});
    EXPECT_FALSE(IsShown("description"));
    loading->Dismiss();

    const auto progress = DialogManager::Instance->ShowProgress({.Message = "Đang tải bài học"});
    progress->SetValue(0.4);
    ToastManager::Instance->Show("Xảy ra lỗi khi đăng nhập, vui lòng kiểm tra kết nối.");
    Look("progress");
    EXPECT_EQ(progress->GetValue(), 0.4);
    LoadScene("SplashScene");
    // Both pointers turn null when their dialogs are destroyed, so no dialog outlives the scene
    // change; the toast goes with them.
    EXPECT_FALSE(loading || progress);
    EXPECT_FALSE(IsShown("Xảy ra lỗi khi đăng nhập, vui lòng kiểm tra kết nối."));

    // One prefab is of the wrong type and the other is missing: both calls must return null and
    // log one line.
    DialogManager::Instance->loadingRefab = DialogManager::Instance->alertRefab;
    DialogManager::Instance->progressRefab = nullptr;
    EXPECT_FALSE(DialogManager::Instance->ShowLoading("") || DialogManager::Instance->ShowProgress());
    EXPECT_EQ(Logged("DialogManager: "), 2);
}

TEST_F(DialogTest, ANewToastReplacesTheOldAndStaysItsFullTime)
{
    const QString second = QString("Một thông báo rất dài. ").repeated(20);
    ToastManager::Instance->Show("Một");
    Advance(2s);
    ToastManager::Instance->Show(second);
    Look("toast");
    // With the 0.3 s in Look() this makes 2.9 s, and the second toast is still there; it goes at 3
    // s. Had the first toast's time applied, it would have gone after 1 s.
    Advance(2.6s);
    EXPECT_FALSE(IsShown("Một"));
    EXPECT_LE(FindItem(second)->width(), 1500);
    Advance(0.1s);
    EXPECT_FALSE(IsShown(second));
}

} // namespace
