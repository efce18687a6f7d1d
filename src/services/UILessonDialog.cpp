/*
 * Runs the lesson card from opening to start. Show picks the first step from the user's
 * permission, the lesson's state and the package on disk. A click then either hands the dialog to
 * OnDownload, which reports back through the Set methods, or closes it and calls OnStart. The flag
 * _mustDownload decides which of the two a click does, while Enter sets the step, the label and
 * whether the button works.
 */
#include "services/UILessonDialog.h"

#include "core/FileUtil.h"
#include "services/AppManager.h"

UILessonDialog* UILessonDialog::Show(const ::Lesson& lesson, const Options& options)
{
    AppManager& app = *AppManager::Instance;
    userData = app.GetUser() ? std::optional(*app.GetUser()) : std::nullopt;
    _options = options;
    _lesson = lesson;
    _zipPath = lesson.ZipPath();
    _defaultTextColor = buttonText->Color();
    lessonOrder->SetText(QString("Bài %1").arg(lesson.stt));
    lessonName->SetText(lesson.name);

    // The old package stays until the fresh one has arrived: the server may have gone since the app started.
    const bool onlineAdmin = app.GetUserPermission() == UserPermission::ADMIN && app.connectionInternet();
    // An admin who is online downloads again even when the zip exists; other users download only
    // when it is missing.
    _wantsFreshPackage = onlineAdmin && !app.isOfflineMode();
    _mustDownload = _wantsFreshPackage || !FileUtil::FileExists(_zipPath);

    // Being an online admin lifts both bars. An admin without a connection is held to them like
    // everyone else.
    if (!onlineAdmin && lesson.state == LessonState::PRIVATE)
        Enter(NotOpened);
    else if (!onlineAdmin && lesson.state == LessonState::LOCKED)
        Enter(Locked);
    else
        Enter(_mustDownload ? Download : Start);
    SetActive(true);
    return this;
}

void UILessonDialog::OnClick()
{
    if (!button->isEnabled())
        return;
    Guarded([this] {
        if (_mustDownload) {
            // Goes before the callback, so that a download which fails at once ends on Retry and
            // is not overwritten by Downloading.
            SetDownloading();
            if (_options.OnDownload)
                _options.OnDownload(this);
        } else {
            // The lesson starts with the card already closed. The members are still read after
            // this, so Destroy must not free the object on the spot.
            Dismiss();
            if (_options.OnStart)
                _options.OnStart(_lesson);
        }
    });
}

void UILessonDialog::SetDownloading()
{
    _mustDownload = true;
    Enter(Downloading);
}

void UILessonDialog::SetProgress(float value)
{
    progress->SetFillAmount(value);
    // The cast cuts the fraction off: 0.425 shows as 42%, and 0.999 still as 99%.
    buttonText->SetText(QString("ĐANG TẢI %1%").arg(int(value * 100)));
    buttonText->SetOutlineColor(Qt::white);
}

void UILessonDialog::SetSuccess()
{
    _mustDownload = false;
    buttonText->SetOutlineColor(Qt::transparent);
    Enter(Start);
}

void UILessonDialog::SetFailed()
{
    // _mustDownload is still true from SetDownloading, so the next click downloads again.
    Enter(Retry);
}

void UILessonDialog::Enter(Step next)
{
    static const QHash<Step, QString> labels{{Download, "TẢI VỀ"}, {Downloading, "ĐANG TẢI..."}, {Retry, "THỬ LẠI"},
        {Start, "BẮT ĐẦU"}, {Locked, "ĐANG KHÓA"}, {NotOpened, "CHƯA MỞ"}};
    SetCurrentStep(next);
    // Each step starts with an empty bar, so progress has to be set after the step is entered.
    progress->SetFillAmount(0);
    buttonText->SetText(labels.value(next));
    button->setEnabled(next == Download || next == Retry || next == Start);
}
