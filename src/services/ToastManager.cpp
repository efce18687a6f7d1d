#include "services/ToastManager.h"

#include "platform/Scenes.h"
#include "ui/controls/Label.h"

namespace {

constexpr double DefaultToastSeconds = 3;
constexpr double ToastPadding = 40;
constexpr double ToastHeight = 100;
// A server's message can be of any length; past this it wraps instead of leaving the screen.
constexpr double MaxToastWidth = 1400;

} // namespace

void ToastManager::OnCreate()
{
    if (duration <= 0)
        duration = DefaultToastSeconds;
    connect(&Scenes::Instance(), &Scenes::unloaded, this, &ToastManager::RemoveToast);
}

void ToastManager::Show(const QString& message, std::optional<double> seconds)
{
    if (!toastTemplate || !container) {
        Log::Warning("ToastManager: toastTemplate or container is not set.");
        return;
    }
    RemoveToast();
    _currentToast = Instantiate(toastTemplate, container);
    Label* label = _currentToast ? FindIn<Label>(_currentToast) : nullptr;
    if (!label) {
        RemoveToast();
        return;
    }
    _currentToast->setWidth(MaxToastWidth);
    label->SetText(message);
    _currentToast->setWidth(std::min(label->implicitWidth() + ToastPadding, MaxToastWidth));
    _currentToast->setHeight(std::max(label->implicitHeight() + ToastPadding, ToastHeight));
    _currentToast->SetActive(true);
    // The timer is the toast's own, so it goes with a toast that is replaced.
    _currentToast->DelayAction(seconds.value_or(duration), [this] { RemoveToast(); });
}

void ToastManager::RemoveToast()
{
    if (SceneObject* toast = std::exchange(_currentToast, nullptr)) {
        toast->SetActive(false);
        toast->Destroy();
    }
}
