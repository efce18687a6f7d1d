#include "services/DialogManager.h"

#include "platform/Scenes.h"

void DialogManager::OnCreate()
{
    connect(&Scenes::Instance(), &Scenes::unloaded, this, [this] {
        if (!container)
            return;
        for (QQuickItem* dialog : container->childItems())
            Lifecycle::DestroyNow(dialog);
    });
}

template <class Dialog>
Dialog* DialogManager::Make(QQmlComponent* layout, const QString& layoutName, const QString& className)
{
    if (!layout || !container) {
        Log::Warning(QString("DialogManager: %1 or container is not set.").arg(layoutName));
        return nullptr;
    }
    auto* dialog = Instantiate<Dialog>(layout, container);
    if (!dialog)
        Log::Warning(QString("DialogManager: %1 has no %2.").arg(layoutName, className));
    return dialog;
}

void DialogManager::ShowAlert(const QString& message, const UIAlertDialog::ShowOptions& options)
{
    if (auto* dialog = Make<UIAlertDialog>(alertRefab, "alertRefab", "UIAlertDialog"))
        dialog->Show(message, options);
}

void DialogManager::ShowConfirm(const QString& message, const UIConfirmDialog::ShowOptions& options)
{
    if (auto* dialog = Make<UIConfirmDialog>(confirmRefab, "confirmRefab", "UIConfirmDialog"))
        dialog->Show(message, options);
}

QPointer<UILoadingDialog> DialogManager::ShowLoading(
    const QString& message, const std::optional<UILoadingDialog::ShowOptions>& options)
{
    auto* dialog = Make<UILoadingDialog>(loadingRefab, "loadingRefab", "UILoadingDialog");
    return dialog ? dialog->Show(message, options) : nullptr;
}

QPointer<UIProgressDialog> DialogManager::ShowProgress(const UIProgressDialog::ShowOptions& options)
{
    auto* dialog = Make<UIProgressDialog>(progressRefab, "progressRefab", "UIProgressDialog");
    return dialog ? dialog->Show(options) : nullptr;
}
