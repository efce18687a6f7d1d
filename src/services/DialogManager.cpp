/*
 * Creates each dialog from its QML layout as a child of one container, then hands the message or
 * lesson and the options to its Show. The lesson card differs in where its layout comes from:
 * LoadAssets must have loaded it, and the current school level picks one of three.
 */
#include "services/DialogManager.h"

#include "platform/Scenes.h"
#include "services/StudyManager.h"

void DialogManager::OnCreate()
{
    connect(&Scenes::Instance(), &Scenes::unloaded, this, [this] {
        if (!container)
            return;
        // childItems returns a copy of the list, so destroying a dialog does not disturb the loop.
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
    // Becoming a child of the container is what lets the unload handler find the dialog.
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

QPointer<UILessonDialog> DialogManager::ShowLesson(
    const Lesson& lesson, const Grade*, const UILessonDialog::Options& options)
{
    const LayoutPtr& layout = LessonCardFor(StudyManager::Instance->SchoolLevel());
    // A card that has not loaded reaches Make as null and ends in its warning.
    auto* dialog = Make<UILessonDialog>(layout ? layout->component : nullptr, "lessonRefab", "UITieuHocDialog");
    return dialog ? dialog->Show(lesson, options) : nullptr;
}

const LayoutPtr& DialogManager::LessonCardFor(const SchoolLevel* level) const
{
    constexpr int JuniorLevelId = 1, PreschoolLevelId = 3;
    if (!level)
        return _majorLessonRefab;
    if (level->id == JuniorLevelId)
        return _juniorLessonRefab;
    // The name catches preschool levels stored under another id: id 7 named "Mầm non" gets the
    // preschool card, id 2 with an unrelated name the major one.
    const bool preschool = level->id == PreschoolLevelId || level->name.contains("mầm non", Qt::CaseInsensitive);
    return preschool ? _preschoolLessonRefab : _majorLessonRefab;
}

void DialogManager::LoadAssets()
{
    LoadLessonCard(juniorLessonAssetRef, _juniorLessonRefab);
    LoadLessonCard(majorLessonAssetRef, _majorLessonRefab);
    LoadLessonCard(preschoolLessonAssetRef, _preschoolLessonRefab);
}

void DialogManager::LoadLessonCard(const AssetRef& reference, LayoutPtr& layout)
{
    if (!Assets::IsValid(reference))
        return;
    // The callback fills the caller's field by reference, so that field must live as long as the
    // manager. It does not refer to the handle, which may move when the vector grows.
    _gameAssetHandles.emplace_back(Assets::Load<Layout>(reference)).Then(*this, [&layout](const LayoutPtr& loaded) {
        if (loaded)
            layout = loaded;
    });
}
