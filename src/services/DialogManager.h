// Shows the dialogs. Any number can be open, the newest on top; all of them go when the scene does.
#pragma once

#include "core/Singleton.h"
#include "data/ReferenceRecords.h"
#include "platform/Assets.h"
#include "services/UILessonDialog.h"

class DialogManager : public SceneObject, public Singleton<DialogManager>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QQuickItem*, container)
    ZOR_FIELD(QQmlComponent*, alertRefab)
    ZOR_FIELD(QQmlComponent*, confirmRefab)
    ZOR_FIELD(QQmlComponent*, loadingRefab)
    ZOR_FIELD(QQmlComponent*, progressRefab)
    ZOR_FIELD(QString, juniorLessonAssetRef)
    ZOR_FIELD(QString, majorLessonAssetRef)
    ZOR_FIELD(QString, preschoolLessonAssetRef)

public:
    void ShowAlert(const QString& message, const UIAlertDialog::ShowOptions& options = {});
    void ShowConfirm(const QString& message, const UIConfirmDialog::ShowOptions& options = {});
    // These give none when the dialog cannot be made, and what they give becomes none when the dialog has gone.
    QPointer<UILoadingDialog> ShowLoading(
        const QString& message, const std::optional<UILoadingDialog::ShowOptions>& options = {});
    QPointer<UIProgressDialog> ShowProgress(const UIProgressDialog::ShowOptions& options = {});
    // The card for the school level of StudyManager's lesson, whatever `grade` is. None until LoadAssets has loaded it.
    QPointer<UILessonDialog> ShowLesson(
        const Lesson& lesson, const Grade* grade, const UILessonDialog::Options& options);

    // Starts loading the three lesson cards.
    void LoadAssets();

protected:
    void OnCreate() override;

private:
    template <class Dialog>
    Dialog* Make(QQmlComponent* layout, const QString& layoutName, const QString& className);
    void LoadLessonCard(const AssetRef& reference, LayoutPtr& layout);
    const LayoutPtr& LessonCardFor(const SchoolLevel* level) const;

    LayoutPtr _juniorLessonRefab;
    LayoutPtr _majorLessonRefab;
    LayoutPtr _preschoolLessonRefab;
    std::vector<AssetHandle<Layout>> _gameAssetHandles;
};
