/*
 * Reads the two fields as minutes and seconds, checks them together, and hands the lesson scene
 * the total in seconds or shows the first complaint as a toast. An empty field counts as 0, while
 * text that is no number becomes nullopt.
 */
#include "lesson/timer/SetCountDownPanel.h"

#include "lesson/LessonScene.h"
#include "services/ToastManager.h"

namespace {

constexpr int MaxTimerSeconds = 60;
// The most minutes whose total still fits an int with 60 seconds added. With 32 bits that is
// 35791393, for a total of 2147483640.
constexpr int MaxTimerMinutes = (std::numeric_limits<int>::max() - MaxTimerSeconds) / 60;

std::optional<int> NumberIn(const InputField* field)
{
    bool valid = true;
    const int number = field->Text().isEmpty() ? 0 : field->Text().toInt(&valid);
    return valid ? std::optional(number) : std::nullopt;
}

// Empty when the time is good.
QString ComplaintAbout(std::optional<int> minutes, std::optional<int> seconds)
{
    // Missing numbers are ruled out before they are read. SetCountDown relies on this and reads
    // both only when there is no complaint.
    if (!minutes || *minutes > MaxTimerMinutes)
        return "Định dạnh số phút làm bài không hợp lệ.";
    if (*minutes < 0)
        return "Số phút làm bài phải lớn hơn hoặc bằng 0.";
    if (!seconds)
        return "Định dạnh số giây làm bài không hợp lệ.";
    // 60 itself is accepted, so 1 minute and 60 seconds make 120.
    if (*seconds < 0 || *seconds > MaxTimerSeconds)
        return "Số giây làm bài phải trong khoảng từ 0 đến 60.";
    return *minutes == 0 && *seconds == 0 ? "Thời gian làm bài phải lớn hơn 0." : "";
}

} // namespace

void SetCountDownPanel::OnEnable()
{
    fieldMinute->SetText("0");
    fieldSecond->SetText("0");
}

void SetCountDownPanel::SetCountDown()
{
    const std::optional<int> minutes = NumberIn(fieldMinute);
    const std::optional<int> seconds = NumberIn(fieldSecond);
    const QString complaint = ComplaintAbout(minutes, seconds);
    if (complaint.isEmpty())
        LessonScene::Instance->SetCountDown(*minutes * 60 + *seconds);
    else
        ToastManager::Instance->Show(complaint);
}
