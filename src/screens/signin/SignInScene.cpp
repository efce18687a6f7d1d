/*
 * Signs a user in with typed credentials or the trial account, and loads lessons and media packs
 * before opening the home scene. Both ways in pass through BeginSignIn, whose flag blocks a second
 * attempt until FailSignIn or the end of LoadAssets clears it. SendLogin stores the accepted user
 * and then awaits the lessons, the music and the pictures in turn. A failed request for one of
 * these does not stop the sign-in. A new pack is swapped in for the old one, and its version is
 * saved only once that has worked.
 */
#include "screens/signin/SignInScene.h"

#include "core/AppConstants.h"
#include "core/FileUtil.h"
#include "core/StringExtensions.h"
#include "core/ZipUtil.h"
#include "data/Repositories.h"
#include "net/HttpUtil.h"
#include "platform/Background.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Stores.h"
#include "services/AppManager.h"
#include "services/AudioManager.h"
#include "services/DialogManager.h"
#include "services/ToastManager.h"

namespace {

constexpr double NoticeDelay = 0.5;
constexpr double HomeDelay = 1;
constexpr int LoginTimeout = 10;
constexpr auto MusicPack = "Audio";
constexpr auto PicturePack = "BG";
constexpr auto LoginError = "Xảy ra lỗi khi đăng nhập, vui lòng kiểm tra kết nối.";

// The school level whose topics the user sees offline: "-1" for every level, "-2" for the trial account.
QString SchoolLevelCode(const ZORUser& user)
{
    // The role decides first: role 19 gives "2" whatever the email or grade. Only users with other
    // roles are checked for the trial email and then for their grade.
    static const QHash<int, QString> byRole{{18, "1"}, {19, "2"}, {20, "5"}, {21, "3"}, {22, "-1"}};
    if (byRole.contains(user.role_id))
        return byRole[user.role_id];
    if (user.email.compare(AppConstants::TrialEmail(), Qt::CaseInsensitive) == 0)
        return "-2";
    const auto grade = GradeRepository::Instance().FindOneById(user.grade_id);
    // An unknown grade, or one without a school level, opens every level.
    return grade && !grade->id_school_levels.isNull() ? grade->id_school_levels : "-1";
}

QStringList PackFiles(const QString& folder, const QString& pattern)
{
    // The patterns end in "$", so they test the extension, and ignoring case lets "A.OGG" through
    // as well as "a.ogg".
    return FileUtil::GetFiles(folder).filter(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

// InstallPack and RestoreSetAsidePack must agree on these names, as the second finds by them what
// the first left behind.
constexpr auto FreshSuffix = ".new";
constexpr auto StaleSuffix = ".old";

QString PackFolder(const QString& prefix)
{
    // cleanPath drops a trailing slash, so that adding a suffix names a neighbour such as
    // "Audio.new" and not an entry inside the folder, "Audio/.new". A prefix other than MusicPack
    // gets the picture folder.
    return QDir::cleanPath(prefix == MusicPack ? AppConstants::ExtracAudioDir() : AppConstants::ExtracBackgroundDir());
}

// The app may have stopped between the two moves of InstallPack, with the old pack set aside and nothing, or the empty
// folder that the next start makes, in its place. The old pack goes back: it is whole, and the new one may never come.
void RestoreSetAsidePack(const QString& folder)
{
    const QString stale = folder + StaleSuffix;
    // isEmpty is also true for a folder that does not exist, so this covers both cases. If the
    // folder has content, the set-aside pack is not needed and stays for InstallPack to delete.
    if (!QFileInfo(stale).isDir() || !QDir(folder).isEmpty())
        return;
    // The empty folder goes first, because the rename needs its name to be free.
    QDir().rmdir(folder);
    // The version of this unpacked copy was not saved, so UpdatePack downloads it again if the
    // server still offers it.
    FileUtil::DeleteDirectory(folder + FreshSuffix, true);
    if (QDir().rename(stale, folder))
        Log::Warning(QString("The pack in '%1' was left aside by an install that stopped, and is back.").arg(folder));
    else
        Log::Error(QString("Cannot put '%1' back.").arg(stale));
}

// Unpacks beside the folder and then swaps the two, so that a broken pack leaves the good one as it was.
bool InstallPack(const QString& zipPath, const QString& folder)
{
    const QString fresh = folder + FreshSuffix;
    const QString stale = folder + StaleSuffix;
    const auto tidyUp = [&] {
        FileUtil::DeleteDirectory(fresh, true);
        FileUtil::DeleteDirectory(stale, true);
    };
    // Leftovers of a run that stopped would mix with the new files, and an old folder still set
    // aside would block the first rename.
    tidyUp();
    bool installed = false;
    try {
        FileUtil::EnsureDirectoryExists(fresh);
        ZipUtil::ExtractZip(zipPath, fresh, ZipUtil::Written::OnDisk);
        installed = QDir().rename(folder, stale) && QDir().rename(fresh, folder);
        // The version is noted next, and must not outlast the pack if the power fails.
        if (installed && !SyncFolderToDisk(QFileInfo(folder).path()))
            Log::Warning(QString("Cannot force '%1' onto the disk.").arg(folder));
        if (!installed) {
            // Puts the old pack back when only the second move failed. When the first one failed
            // nothing was set aside, and this does nothing.
            QDir().rename(stale, folder);
            Log::Error(QString("Cannot replace '%1'.").arg(folder));
        }
    } catch (const ZipError& error) {
        Log::Error(QString("Cannot extract '%1': %2").arg(zipPath, error.what()));
    }
    tidyUp();
    return installed;
}

} // namespace

void SignInScene::OnStart()
{
    RecallLogin();
    inputEmail->Select();
    DelayAction(NoticeDelay, [this] { ShowWelcomeAlert(); });
    Device::Current().KeepScreenAwake(false);
}

void SignInScene::RecallLogin()
{
    const bool remembered = Preferences().Load(AppConstants::KeySaveLogin, 0) != 0;
    chkRememberMe->SetChecked(remembered);
    if (!remembered)
        return;
    const QString email = Preferences().Load(AppConstants::KeySaveLoginEmail, "");
    // The email goes in before the password is asked for, because the callback fills in the
    // password only while the field still holds this email.
    inputEmail->SetText(email);
    // The store may answer late, when the teacher has typed something else.
    Credentials().Read(AppConstants::KeySaveLoginPwd, Owned([this, email](const QString& password) {
        if (inputEmail->Text() == email && inputPassword->Text().isEmpty())
            inputPassword->SetText(password);
    }));
}

Routine SignInScene::LoadNotify()
{
    HttpUtil::RequestWaiter<HttpResponse<NotifyLoad>> request("/notify");
    co_await request;
    if (!request.Succeeded() || !request.ResponseData()->data)
        co_return;
    const NotifyLoad& notice = *request.ResponseData()->data;
    // A notice is shown once unless it is marked to repeat. With 7 stored, notices 7 and below are
    // skipped and 8 is shown.
    if (!notice.repeat && Preferences().Load(AppConstants::KeyLastNotify, 0) >= notice.id)
        co_return;
    Preferences().Save(AppConstants::KeyLastNotify, notice.id);
    // The focused field is noted before the alert opens, so that typing can go on there
    // afterwards. The QPointer becomes null if the field is destroyed meanwhile.
    const auto resumeTyping = Owned([typingIn = QPointer(window()->activeFocusItem())] {
        if (typingIn && typingIn->isVisible())
            typingIn->forceActiveFocus();
    });
    DialogManager::Instance->ShowAlert(notice.content, {.OnClick = resumeTyping});
    AudioManager::Instance->PlayTapSound();
}

void SignInScene::OnLoginClick()
{
    if (!BeginSignIn())
        return;
    if (StringUtil::IsNullOrEmpty(inputEmail->Text()) || StringUtil::IsNullOrEmpty(inputPassword->Text())) {
        FailSignIn("Chưa nhập email.");
        inputEmail->Select();
        return;
    }
    StartRoutine(SendLogin(inputEmail->Text(), inputPassword->Text(), false));
}

void SignInScene::OnTrialClick()
{
    if (BeginSignIn())
        StartRoutine(SendLogin(AppConstants::TrialEmail(), AppConstants::TrialPassword(), true));
}

void SignInScene::OnShowPassword(bool isShow)
{
    if (inputPassword)
        inputPassword->SetPassword(!isShow);
}

void SignInScene::OnCloseClick()
{
    Device::Current().Quit();
}

// True means that the caller now holds the flag. Each path from there has to end in FailSignIn or
// LoadAssets, or neither the login nor the trial button would work again.
bool SignInScene::BeginSignIn()
{
    if (_isSignIn) {
        Log::Info("Skip sign in");
        return false;
    }
    SetIsSignIn(true);
    return true;
}

void SignInScene::FailSignIn(const QString& message)
{
    ToastManager::Instance->Show(message);
    SetIsSignIn(false);
}

// The strings are taken by value because the routine outlives the click that started it, and
// OnLoginClick passes temporaries.
Routine SignInScene::SendLogin(QString email, QString password, bool isTrial)
{
    if (!StringExtensions::IsEmail(email)) {
        FailSignIn("Email không đúng định dạng hoặc có ký tự latin mời bạn kiểm tra lại bộ gõ.");
        co_return;
    }
    if (!StringExtensions::IsPassword(password)) {
        FailSignIn("Mật khẩu không đúng định dạng có ký tự latin mời bạn kiểm tra lại bộ gõ.");
        co_return;
    }
    const HttpUtil::SendRequestOptions options{
        .Method = HttpUtil::HttpMethod::POST, .Data = LoginData{email, password}, .Timeout = LoginTimeout};
    HttpUtil::RequestWaiter<HttpResponse<UserLoad>> request("/login", options);
    co_await request;
    const auto& answer = request.ResponseData();
    if (!request.Succeeded() || !answer->data) {
        // A refusal shows the server's message. A lost connection, or an answer without user data,
        // shows the general one.
        FailSignIn(answer && answer->code != 0 ? answer->message : LoginError);
        co_return;
    }

    // Runs only after the server has accepted the login, so a mistyped password is not remembered.
    SaveLogin(email, password, isTrial);
    const bool stored = Guarded([&] {
        const ZORUser user = ZORUserRepository::Instance().AddUser(answer->data->ToZORUser());
        AppManager::Instance->SetUser(user);
        AppManager::Instance->SetConnectionInternet(true);
        SaveStore().Save(AppConstants::S3LastSchoolLevel, SchoolLevelCode(user));
    });
    if (stored)
        co_await LoadAssets(*answer->data);
    else
        FailSignIn(LoginError);
}

void SignInScene::SaveLogin(const QString& email, const QString& password, bool isTrial)
{
    // The trial account is not remembered even with the box ticked. Signing in with it, or with
    // the box unticked, also erases a login saved earlier.
    const bool remember = chkRememberMe->IsChecked && !isTrial;
    Preferences().Save(AppConstants::KeySaveLogin, int(remember));
    Preferences().Save(AppConstants::KeySaveLoginEmail, remember ? email : "");
    if (remember)
        Credentials().Write(AppConstants::KeySaveLoginPwd, password);
    else
        Credentials().Remove(AppConstants::KeySaveLoginPwd);
}

Routine SignInScene::LoadAssets(UserLoad userData)
{
    const UILoadingDialog::ShowOptions options{.Description = "Vui lòng đợi trong giây lát..."};
    const auto dialog = DialogManager::Instance->ShowLoading("Đang tải dữ liệu", options);
    // The steps run one after another, and each returns normally when its request fails, so the
    // home scene then opens with what is already stored.
    co_await LoadLessons();
    co_await LoadAudioAssets(userData);
    co_await LoadBackgroundAssets(userData);
    co_await Seconds(HomeDelay);
    if (dialog)
        dialog->Dismiss();
    SetIsSignIn(false);
    Scenes::Load("HomeScene");
}

Routine SignInScene::LoadLessons()
{
    const HttpUtil::SendRequestOptions options{.Data = LessonListQuery()};
    HttpUtil::RequestWaiter<HttpResponse<std::vector<LessonItem>>> request("/lessons", options);
    co_await request;
    const auto& answer = request.ResponseData();
    // No answer, or an error code, leaves the stored lessons as they were. A successful answer
    // without data is different: the list stays empty and replaces them all.
    if (!answer) {
        Log::Error("❌ Lỗi khi tải lesson hoặc không có dữ liệu trả về" + request.Result.Message
            + QString::number(request.Result.Code));
        co_return;
    }
    if (answer->code != 0) {
        Log::Warning("⚠ API trả về lỗi: " + answer->message);
        co_return;
    }
    std::vector<Lesson> lessons;
    if (answer->data)
        std::ranges::transform(*answer->data, std::back_inserter(lessons), ConvertToLesson);
    if (Guarded([&] { LessonRepository::Instance().ReplaceAll(lessons); }))
        Log::Info("Đã thêm bài học vào CSDL.");
}

// The lists work out each lesson's real state, so the server's is dropped.
Lesson SignInScene::ConvertToLesson(const LessonItem& item)
{
    Lesson lesson = item.ConvertToLesson();
    lesson.state = LessonState::LOCKED;
    return lesson;
}

// Each sign-in lists the packs afresh: a list that only grew would keep the files of a pack since replaced.
Routine SignInScene::LoadAudioAssets(UserLoad userData)
{
    // The update has to finish before the folder is listed, so that the paths belong to the pack
    // now in place. If it failed, the old pack is listed again.
    co_await UpdatePack(AppConstants::S3AssetAudioVersion, userData.assets_music, MusicPack);
    AppManager::Instance->ClearBackgroundAudioClip();
    for (const QString& path : PackFiles(AppConstants::ExtracAudioDir(), R"(\.(ogg|wav|mod)$)"))
        AppManager::Instance->AddBackgroundAudioClip(path);
    AppManager::Instance->ShuffleBackgroundAudioClip();
}

Routine SignInScene::LoadBackgroundAssets(UserLoad userData)
{
    co_await UpdatePack(AppConstants::S3AssetBackgroundVersion, userData.assets_background, PicturePack);
    AppManager::Instance->ClearBackgroundSprite();
    for (const QString& path : PackFiles(AppConstants::ExtracBackgroundDir(), R"(\.(png)$)"))
        AppManager::Instance->AddBackgroundSprite(path);
}

Routine SignInScene::UpdatePack(QString storageKey, std::optional<AssetController> pack, QString prefix)
{
    // Done even when no pack is offered or the version is unchanged, because the caller lists this
    // folder next.
    RestoreSetAsidePack(PackFolder(prefix));
    // Any difference counts, not just a higher version: with "3" stored and "2" offered, "2" is
    // downloaded. With nothing stored the comparison is with "0".
    if (pack && pack->version != SaveStore().Load(storageKey, "0"))
        co_await DownloadAssets(storageKey, pack->url, prefix, pack->version);
}

Routine SignInScene::DownloadAssets(QString storageKey, QString url, QString prefix, QString version)
{
    const QString zipPath = AppConstants::GetAssetZipPath(version, {prefix});
    HttpUtil::DownloadWaiter download(url, zipPath);
    co_await download;
    if (download.Result.Error) {
        Log::Error(QString("Download '$%1' failed. Error code: %2, Message: %3")
                       .arg(url, QString::number(download.Result.Code), download.Result.Message));
        // The folder and the stored version are untouched, so the next sign-in tries again.
        co_return;
    }
    const QString folder = PackFolder(prefix);
    Completion<bool> installed;
    // The work gets its own copies of both paths, and the routine waits for its result before
    // going on.
    Background::Compute<bool>([zipPath, folder] { return InstallPack(zipPath, folder); }, installed.Callback());
    co_await installed;
    // Saved last and only on success. Saving it earlier would make UpdatePack skip a pack that was
    // never installed.
    if (installed.Result)
        SaveStore().Save(storageKey, version);
}
