// Shows the dialogs. Any number can be open, the newest on top; all of them go when the scene does.
#pragma once

#include "core/Singleton.h"
#include "ui/dialogs/Dialogs.h"

class DialogManager : public SceneObject, public Singleton<DialogManager>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QQuickItem*, container)
    ZOR_FIELD(QQmlComponent*, alertRefab)
    ZOR_FIELD(QQmlComponent*, confirmRefab)
    ZOR_FIELD(QQmlComponent*, loadingRefab)
    ZOR_FIELD(QQmlComponent*, progressRefab)

public:
    void ShowAlert(const QString& message, const UIAlertDialog::ShowOptions& options = {});
    void ShowConfirm(const QString& message, const UIConfirmDialog::ShowOptions& options = {});
    // These give none when the dialog cannot be made, and what they give becomes none when the dialog has gone.
    QPointer<UILoadingDialog> ShowLoading(
        const QString& message, const std::optional<UILoadingDialog::ShowOptions>& options = {});
    QPointer<UIProgressDialog> ShowProgress(const UIProgressDialog::ShowOptions& options = {});

protected:
    void OnCreate() override;

private:
    template <class Dialog>
    Dialog* Make(QQmlComponent* layout, const QString& layoutName, const QString& className);
};
