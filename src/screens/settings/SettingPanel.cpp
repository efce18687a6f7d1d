/*
 * Puts the current sound and ratio settings into their controls, passes changes on, and handles
 * sign-out, clearing downloads and the class form. The role read in OnCreate decides whether the
 * class form may be used. One button both opens that form and, when pressed again, asks before
 * calling its Submit. A press elsewhere closes the form, except while _isAutoCloseDlg is off
 * because the question is showing. The built-in contact text appears first and gives way to the
 * server's if that arrives.
 */
#include "screens/settings/SettingPanel.h"

#include "core/AppConstants.h"
#include "core/AppSettings.h"
#include "core/FileUtil.h"
#include "core/StringUtil.h"
#include "net/HttpUtil.h"
#include "platform/Credentials.h"
#include "platform/Stores.h"
#include "services/AppManager.h"
#include "services/AudioManager.h"
#include "services/DialogManager.h"
#include "services/DisplayManager.h"
#include "services/FixCameraRatioUtil.h"
#include "services/StudyManager.h"

#include <QDir>

namespace {

constexpr double FormOpeningSeconds = 0.25;

QString BuiltInContactText()
{
    const AppSettings& settings = AppSettings::Current();
    // One call fills all four places, so a value that itself contains a mark such as "%2" is not
    // filled in a second time.
    return QString("Đơn vị phát hành: %1\nWebsite: %2\nMọi ý kiến đóng góp xin gửi email: %3\nHotline: %4\n")
        .arg(settings.Publisher, settings.WebsiteUrl, settings.ContactEmail, settings.Hotline);
}

// Deletes the folder with all that is in it or, when `spared` names one of its entries, all the others.
// False when something that should have gone is still there.
bool ClearDownloadFolder(const QString& folder, const QString& spared = {})
{
    if (spared.isEmpty()) {
        FileUtil::DeleteDirectory(folder, true);
        // A folder that was missing from the start counts as cleared.
        return !FileUtil::DirectoryExists(folder);
    }
    bool cleared = true;
    // Hidden and system entries must be asked for, or they would stay behind unnoticed. Leaving
    // out "." and ".." keeps the folder itself and its parent from being deleted.
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(everything)) {
        if (entry.fileName() == spared)
            continue;
        if (entry.isDir())
            FileUtil::DeleteDirectory(entry.filePath(), true);
        else
            FileUtil::DeleteFile(entry.filePath());
        // Looks at the disk after the deletion. One entry that remains makes the result false for
        // good, but the loop still goes on to the others.
        cleared = cleared && !QFileInfo::exists(entry.filePath());
    }
    return cleared;
}

} // namespace

void SettingPanel::OnCreate()
{
    // Without a role _userRole stays empty, which refuses the class form. Lower case is needed
    // because it is compared with "teacher".
    if (const Role* role = AppManager::Instance->GetUserRole())
        _userRole = role->name.toLower();
    ListenToInput();
}

void SettingPanel::OnStart()
{
    changeInformationBtn->setEnabled(IsHasPermissionChangeInformation());
    textInfo->SetText(BuiltInContactText());

    AudioManager* audio = AudioManager::Instance;
    // The controls get their values before the connections below are made, so loading them is not
    // passed to the audio manager as a change.
    bgSoundSlider->SetValue(audio->GetBackgroundVolume());
    soundActionCheckBox->SetChecked(audio->IsActionEnabled());
    connect(bgSoundSlider, &Slider::moved, audio, [audio](double value) { audio->SetBackgroundVolume(value, true); });
    connect(soundActionCheckBox, &UICheckBox::OnChange, audio, &AudioManager::SetActionEnabled);

    using Scale = DisplayManager::ResolutionScale;
    // Each option's value is the number of its enum entry, and OnResolutionDropDownChanged stores
    // that number as it is.
    resolutionDropDown->SetOptions({{int(Scale::Default_1920x1080), "Mặc định"}, {int(Scale::Ratio_4_3), "4:3"},
        {int(Scale::Ratio_3_2), "3:2"}, {int(Scale::Ratio_16_9), "16:9"}, {int(Scale::Ratio_16_10), "16:10"}});
    // Showing the stored choice may or may not raise a change, so the flag must not wait for one.
    _preventResChangeWhenShow = inPopup;
    resolutionDropDown->SetValue(int(DisplayManager::GetResolutionScale()));
    _preventResChangeWhenShow = false;

    // The panel starts only once, so closing it must not cancel the request.
    WhileAlive().StartRoutine(LoadContactInfo());
}

// Each early return leaves the built-in text in place: with no connection, after a failed request,
// or when the HTML yields no parts.
Routine SettingPanel::LoadContactInfo()
{
    if (!AppManager::Instance->connectionInternet())
        co_return;
    HttpUtil::RequestWaiter<HttpResponse<ContactInfo>> request("/contact");
    co_await request;
    if (!request.Succeeded())
        co_return;
    const QStringList parts = StringUtil::ParserHTML(request.ResponseData()->data.value_or(ContactInfo()).contact_info);
    if (parts.isEmpty())
        co_return;
    textInfo->SetMarkup(true);
    textInfo->SetText(parts.join(QString()));
}

void SettingPanel::ShowConfirm()
{
    DialogManager::Instance->ShowConfirm(
        "Bạn chắc chắn muốn đăng xuất khỏi ứng dụng?", {.OnClick = Owned(&OnSignOutButtonClicked)});
}

void SettingPanel::OnSignOutButtonClicked(bool ok)
{
    if (!ok)
        return;
    // With the flag at 0, RecallLogin on the sign-in screen stops before it fills in an email or
    // password. The email and password are erased as well, so neither stays on the device under
    // these keys.
    Preferences().Save(AppConstants::KeySaveLogin, 0);
    Preferences().Save(AppConstants::KeySaveLoginEmail, "");
    Credentials().Remove(AppConstants::KeySaveLoginPwd);
    ReturnToSignIn();
}

void SettingPanel::ClearDataButtonClicked()
{
    const StudyManager& study = *StudyManager::Instance;
    // The extracted folder of the lesson being played is spared: a path ending in "/lesson12"
    // gives "lesson12". With no lesson playing the name is empty, and the whole extract folder
    // goes.
    const QString playing = study.LessonPlay() ? QFileInfo(study.Lesson()->ExtractPath()).fileName() : QString();
    const bool zipsCleared = ClearDownloadFolder(AppConstants::ZipDir());
    const bool extractsCleared = ClearDownloadFolder(AppConstants::ExtractDir(), playing);
    // With these keys gone the next sign-in compares against "0", so it downloads the music and
    // picture packs again when their versions differ from that.
    SaveStore().DeleteKey(AppConstants::S3AssetAudioVersion);
    SaveStore().DeleteKey(AppConstants::S3AssetBackgroundVersion);

    DialogManager::Instance->ShowAlert(zipsCleared && extractsCleared ? "Xóa những bài học đã tải thành công."
                                                                      : "Không thể xóa hết những bài học đã tải.");
    // Sent after a partial failure too, since some of the lessons may have gone.
    Q_EMIT dataCleared();
}

void SettingPanel::OnResolutionDropDownChanged()
{
    if (_preventResChangeWhenShow)
        return;
    // Stored before either branch, so that a home scene loaded below already finds the new choice.
    SaveStore().Save(AppConstants::KeySceenScaleResolution, resolutionDropDown->GetValue<int>());
    if (FixCameraRatioUtil* fitter = FixCameraRatioUtil::Instance) {
        fitter->UpdateScale();
        Log::Info("Updated screen scale resolution");
    } else {
        Scenes::Load("HomeScene");
    }
}

void SettingPanel::ShowChangeInformationPanel()
{
    // The button is disabled for other roles, but QML can call this method directly, so the role
    // is tested here too.
    if (!IsHasPermissionChangeInformation())
        return;
    if (changeInforPanel->IsActive()) {
        // A press on the question's buttons lies outside the form and would close it before the
        // answer came. ChangeInformationSubmit turns the closing on again.
        _isAutoCloseDlg = false;
        DialogManager::Instance->ShowConfirm("Bạn có chắc chắn muốn thay đổi thông tin không?",
            {.OnClick = Owned([this](bool ok) { ChangeInformationSubmit(ok); })});
        return;
    }
    // From here on the form counts as active, so a second press during the animation asks whether
    // to send it and does not open it again.
    changeInforPanel->SetActive(true);
    changeInforPanel->Sequence()
        .Then(Scale(changeInforPanel, 1, FormOpeningSeconds))
        .With(Fade(changeInforPanel, 1, FormOpeningSeconds));
}

void SettingPanel::ChangeInformationSubmit(bool ok)
{
    // The press that gave the answer is over, and the next one outside the form closes it.
    _isAutoCloseDlg = true;
    // A "no" leaves the form open with what was typed. After a "yes" Submit still checks the
    // fields, and a refused one keeps the form open as well.
    if (ok)
        changeInforPanel->Submit();
}

// Closes the form on a press outside it. The form's own button is exempt, because closing here
// first would make ShowChangeInformationPanel open the form anew when it should ask whether to
// send it. If the form is closed already, QuickClose just sets the same state again.
void SettingPanel::OnPointerDown(const PointerEvent& pointer)
{
    // The picker's open list belongs to the form, though it may hang beyond its edge.
    if (_isAutoCloseDlg && !changeInforPanel->gradePicker->IsExpanded() && !IsControl(changeInformationBtn, pointer)
        && !IsControl(changeInforPanel, pointer))
        changeInforPanel->QuickClose();
}

bool SettingPanel::IsControl(const QQuickItem* rect, const PointerEvent& pointer)
{
    return ContainsPoint(rect, pointer.position);
}
