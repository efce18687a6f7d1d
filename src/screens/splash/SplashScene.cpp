/*
 * Runs the start-up as a chain in which each step starts the next: probe the server, compare
 * versions, bring the remote media up to date, sync the tables, fetch the lesson media, and leave
 * for the next scene. The connection flag set by the probe decides later whether tables are synced
 * and which scene follows. The table syncs also fill _updateAssets, which the last download step
 * works through. A required update, or remote media that cannot be loaded, ends the chain with an
 * alert that quits the app.
 */
#include "screens/splash/SplashScene.h"

#include "core/AppConstants.h"
#include "core/AppSettings.h"
#include "core/FileUtil.h"
#include "data/Repositories.h"
#include "net/HttpUtil.h"
#include "platform/Device.h"
#include "platform/Stores.h"
#include "services/AppManager.h"
#include "services/DialogManager.h"

#include <QLocale>

namespace {

constexpr int TargetFrameRate = 60;
// Also spaces out the retries, since each new check begins with this wait.
constexpr double ProbeDelay = 0.5;
constexpr double LeaveDelay = 0.5;

// None on Linux, so the version check finds nothing to update there and the start-up goes on.
std::optional<PlatformUpdateLoad> EntryForThisDevice(const UpdateLoad& document)
{
    switch (Device::Current().Identity()) {
    case Platform::MacOS:
        return document.mac;
    case Platform::Windows:
        return document.win;
    case Platform::IOS:
        return document.ios;
    case Platform::Android:
        return document.android;
    case Platform::Linux:
        break;
    }
    return {};
}

// A web page, or on a phone its store's page. The system's opener would hand any other scheme to whatever program
// claims it: a file or a share to run, a search, a script. The address is read as Device::OpenUrl reads it, tolerant
// of spaces and stray marks, so that what is judged here is what would be opened.
bool IsPageAddress(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!url.isValid())
        return false;
    if (scheme == "http" || scheme == "https")
        return !url.host().isEmpty();
    switch (Device::Current().Identity()) {
    case Platform::Android:
        return scheme == "market";
    case Platform::IOS:
        return scheme == "itms-apps";
    default:
        return false;
    }
}

bool IsSafeInstaller(const PlatformUpdateLoad& platform)
{
    // The name is joined to the documents path, so it may hold no slash, backslash, colon or
    // control character, and may not begin with a dot. "setup-2.1.exe" matches; "../setup.exe",
    // "C:setup.exe" and an empty name do not. \A and \z tie the pattern to the whole name, so a
    // trailing line break fails too.
    static const QRegularExpression bareName(R"(\A[^./\\:\p{C}][^/\\:\p{C}]*\z)");
    return platform.download_url.startsWith("https://", Qt::CaseInsensitive)
        && bareName.match(platform.filename).hasMatch();
}

// The alert's one button ends the app, after opening the page when there is one.
void AlertAndQuit(const QString& message, const QString& buttonText, const QString& page = {})
{
    // The page is captured by value because the button is pressed after this function has
    // returned.
    const auto leave = [page] {
        if (!page.isEmpty())
            Device::Current().OpenUrl(page);
        Device::Current().Quit();
    };
    DialogManager::Instance->ShowAlert(message, {.CloseText = buttonText, .OnClick = leave});
}

void AlertRemoteContentFailed()
{
    AlertAndQuit(
        "Không thể tải tài nguyên từ máy chủ. Vui lòng kiểm tra lại internet trên thiết bị của bạn.", "Đồng ý");
}

} // namespace

void SplashScene::OnStart()
{
    Device::Current().SetFullScreen(true);
    Clock::SetTargetFrameRate(TargetFrameRate);
    StartRoutine(CheckInternetConnection());
}

Routine SplashScene::CheckInternetConnection()
{
    co_await Seconds(ProbeDelay);
    HttpUtil::RequestWaiter probe(AppConstants::BaseUrl());
    co_await probe;
    if (!probe.Result.Error) {
        co_await IsOnlineMode();
        co_return;
    }
    AppManager::Instance->SetConnectionInternet(false);
    // The answer arrives in a callback, after this routine has ended, so a retry is started as a
    // new routine. Going offline skips the version check but still loads the media.
    const auto onAnswer = Owned([this](bool goOffline) {
        if (goOffline)
            CheckUpdateAssets();
        else
            StartRoutine(CheckInternetConnection());
    });
    DialogManager::Instance->ShowConfirm("Bạn có muốn tiếp tục với chế độ ngoại tuyến không?", {.OnClick = onAnswer});
}

Routine SplashScene::IsOnlineMode()
{
    AppManager::Instance->SetConnectionInternet(true);
    co_await CheckVersion();
}

// Has three outcomes. An open_url makes the update compulsory and stops the start-up; a download
// address with a file name leads to DownloadUpdate; anything else, including a version that
// matches, goes on with the media.
Routine SplashScene::CheckVersion()
{
    HttpUtil::RequestWaiter<UpdateLoad> request(AppConstants::CheckVersionUrl());
    co_await request;
    const auto entry = EntryForThisDevice(request.ResponseData().value_or(UpdateLoad()));
    // Any difference counts, not just a higher number: an app at 2.1 is outdated when the server
    // names 2.0.
    const bool outdated = entry && entry->version != AppConstants::AppVersion;
    if (outdated && !StringUtil::IsNullOrEmpty(entry->open_url)) {
        // The update is required whatever the address; only one that is no page is not opened.
        const QString page = entry->open_url.trimmed();
        if (!IsPageAddress(page))
            Log::Warning(QString("The update's address '%1' is no web page, and is not opened.").arg(page));
        AlertAndQuit("Bạn cần nâng cấp phiên bản mới để tiếp tục sử dụng dịch vụ.", "Cập nhật ngay",
            IsPageAddress(page) ? page : QString());
    } else if (outdated && !StringUtil::IsNullOrEmpty(entry->download_url)
        && !StringUtil::IsNullOrEmpty(entry->filename)) {
        BeginProgress("Đang tải phiên bản cập nhật...");
        co_await DownloadUpdate(*entry);
    } else {
        CheckUpdateAssets();
    }
}

// The record is taken by value, so that the routine holds its own copy across the waits.
Routine SplashScene::DownloadUpdate(PlatformUpdateLoad platform)
{
    if (!IsSafeInstaller(platform)) {
        Log::Warning("The update needs an HTTPS address and a bare file name.");
        OnUpdateFailed(platform.required);
        co_return;
    }
    Device& device = Device::Current();
    const QString path = QDir(device.DocumentsPath()).filePath(platform.filename);
    HttpUtil::SendRequestOptions options;
    options.OnProgress = [this](float fraction) { ShowProgress("Đang tải phiên bản cập nhật (%1%)...", fraction); };
    HttpUtil::DownloadWaiter download(platform.download_url, path, options);
    co_await download;
    if (download.Result.Error) {
        OnUpdateFailed(platform.required);
        co_return;
    }

    messageLabel->SetText("Đang mở phiên bản cập nhật...");
    const bool isMac = device.Identity() == Platform::MacOS;
    if (!isMac && device.Identity() != Platform::Windows)
        co_return;
    // Waits until the device has called back with its verdict, so the file is not started before
    // the signature has been checked. A Mac then hands the path to "open", while Windows runs the
    // file itself.
    Completion<bool> signature;
    device.VerifySignature(path, signature.Callback());
    co_await signature;
    if (!signature.Result) {
        Log::Warning("The update has no valid signature.");
        // Left among the teacher's documents, it might be started by hand.
        FileUtil::DeleteFile(path);
        OnUpdateFailed(platform.required);
    } else if (!(isMac ? device.StartProcess("open", {path}) : device.StartProcess(path))) {
        OnUpdateFailed(platform.required);
    }
}

// A required update that fails ends the app; an optional one lets the start-up go on with the
// present version.
void SplashScene::OnUpdateFailed(bool required)
{
    messageLabel->SetText("Cập nhật thất bại...");
    if (required) {
        AlertAndQuit("Cập nhất thất bại. Vui lòng tải và cài đặt phiên bản mới nhất từ website.", "Đồng ý",
            AppSettings::Current().WebsiteUrl);
    } else {
        CheckUpdateAssets();
    }
}

void SplashScene::CheckUpdateAssets()
{
    OnRemoteContentInitialized(Assets::Initialize());
}

void SplashScene::OnRemoteContentInitialized(bool succeeded)
{
    if (!succeeded) {
        AlertRemoteContentFailed();
        return;
    }
    Log::Info("Checking assets update...");
    StartRoutine(CheckForUpdateAssets());
}

Routine SplashScene::CheckForUpdateAssets()
{
    // Comes first, so that the load that follows is made after the catalogue has been checked.
    co_await Assets::CheckForCatalogueUpdates();
    co_await DownloadUpdateObject();
}

Routine SplashScene::DownloadUpdateObject()
{
    _updateHandle = Assets::LoadWithUpdates(updateAssetRef);
    // With nothing to download, the bar and the polling are skipped, and the wait below is the
    // only one.
    if (_updateHandle.DownloadSize() > 0) {
        BeginProgress("Đang kiểm tra tài nguyên ứng dụng...");
        while (!_updateHandle.IsDone()) {
            co_await NextFrame();
            ShowProgress("Đang tải tài nguyên ứng dụng (%1%)...", _updateHandle.PercentComplete());
        }
    }
    co_await _updateHandle;
    // Read before Release, which gives up the handle the result comes from.
    const bool succeeded = _updateHandle.Succeeded();
    _updateHandle.Release();
    if (!succeeded) {
        AlertRemoteContentFailed();
        co_return;
    }
    // Done even when nothing was downloaded, since a failed optional update leaves its bar
    // showing.
    sliderContainer->SetActive(false);
    OnUpdateAssetsCompleted();
}

void SplashScene::OnUpdateAssetsCompleted()
{
    DialogManager::Instance->LoadAssets();
    StartRoutine(SyncData());
}

Routine SplashScene::SyncData()
{
    static constexpr std::array Steps{&SplashScene::SyncRoles, &SplashScene::SyncGrades, &SplashScene::SyncThematics,
        &SplashScene::SyncProvinces, &SplashScene::SyncDistricts, &SplashScene::SyncSchoolLevels,
        &SplashScene::SyncSchools};

    // Must be finished before the first sync writes a table, and before LoadSignInScene looks up
    // the stored user when offline.
    co_await DatabaseConnector::Instance().Create();
    // Offline no sync runs, so _updateAssets stays empty and DownloadUpdateAssets passes straight
    // through.
    if (AppManager::Instance->connectionInternet()) {
        int number = 0;
        for (const auto step : Steps) {
            messageLabel->SetText(QString("Đang đồng bộ dữ liệu (%1/%2)...").arg(++number).arg(Steps.size()));
            co_await (this->*step)();
        }
    }
    co_await DownloadUpdateAssets();
    messageLabel->SetText("Đang khởi tạo ứng dụng...");
    DelayAction(LeaveDelay, LoadSignInScene);
}

// Whatever goes wrong, the table keeps its rows and the start-up goes on.
template <class Load, class Row>
Routine SplashScene::SyncTable(
    QString path, Row (Load::*convert)() const, void (SplashScene::*afterwards)(const std::vector<Load>&))
{
    HttpUtil::RequestWaiter<HttpResponse<std::vector<Load>>> request(path);
    co_await request;
    if (!request.Succeeded())
        co_return;
    const std::vector<Load> data = request.ResponseData()->data.value_or(std::vector<Load>());
    std::vector<Row> rows;
    std::ranges::transform(data, std::back_inserter(rows), convert);
    std::ranges::sort(rows, {}, &Row::id);
    // The follow-up runs only when the rows were stored without an exception. It is given the
    // server's records rather than the rows, because it reads the media addresses and versions
    // from them.
    if (Guarded([&] { GenericRepository<Row>().ReplaceAll(rows); }) && afterwards)
        (this->*afterwards)(data);
}

Routine SplashScene::SyncRoles()
{
    // The routine is handed back for SyncData to await. SyncTable takes the path by value, so it
    // outlives this call.
    return SyncTable("/roles", &RoleLoad::ToRole);
}

Routine SplashScene::SyncGrades()
{
    return SyncTable("/grades3", &GradeLoad::ToGrade, &SplashScene::AddGradeUpdateAssets);
}

Routine SplashScene::SyncThematics()
{
    return SyncTable("/thematic", &ThematicLoad::ToThematic);
}

Routine SplashScene::SyncProvinces()
{
    return SyncTable("/provinces", &ProvinceLoad::ToProvince);
}

Routine SplashScene::SyncDistricts()
{
    return SyncTable("/districts", &DistrictLoad::ToDistrict);
}

Routine SplashScene::SyncSchoolLevels()
{
    return SyncTable("/schoolLevel", &SchoolLevelLoad::ToSchoolLevel, &SplashScene::AddSchoolLevelUpdateAssets);
}

Routine SplashScene::SyncSchools()
{
    return SyncTable("/schools", &SchoolLoad::ToSchool);
}

// The keys are those of the intro, begin, chapter, outro and credit files.
template <class Load>
void SplashScene::AddUpdateAssets(const std::vector<Load>& data, const std::array<QString (*)(int), 5>& keys)
{
    // Each part pairs a key function with the fields of the same piece, so the callers must pass
    // the five functions in this order.
    for (const Load& record : data) {
        const std::array<UpdateAsset, 5> parts{{
            {keys[0](record.id), record.intro, record.intro_version},
            {keys[1](record.id), record.begin, record.begin_version},
            {keys[2](record.id), record.chapter, record.chapter_version},
            {keys[3](record.id), record.outro, record.outro_version},
            {keys[4](record.id), record.credit, record.credit_version},
        }};
        for (const UpdateAsset& part : parts) {
            // Media never saved counts as version "0". With "3" on the server it is queued; once
            // "3" has been saved it is left alone. An empty version is never queued.
            if (!part.Version.isEmpty() && part.Version != SaveStore().Load(part.AssetKey, "0"))
                _updateAssets.push_back(part);
        }
    }
}

void SplashScene::AddGradeUpdateAssets(const std::vector<GradeLoad>& data)
{
    using namespace AppConstants;
    AddUpdateAssets(data, {AssetGradeIntro, AssetGradeBegin, AssetGradeChapter, AssetGradeOutro, AssetGradeCredit});
}

void SplashScene::AddSchoolLevelUpdateAssets(const std::vector<SchoolLevelLoad>& data)
{
    using namespace AppConstants;
    AddUpdateAssets(data,
        {AssetSchoolLevelIntro, AssetSchoolLevelBegin, AssetSchoolLevelChapter, AssetSchoolLevelOutro,
            AssetSchoolLevelCredit});
}

Routine SplashScene::DownloadUpdateAssets()
{
    int number = 0;
    // The list must not change during this loop, which holds a reference into it across each
    // download. The syncs that add to it have ended by now.
    for (const UpdateAsset& asset : _updateAssets) {
        messageLabel->SetText(
            QString("Đang tải tài nguyên bài học (%1/%2)...").arg(++number).arg(_updateAssets.size()));
        // The number has already gone up, so the count shown still reaches the total when a piece
        // has no address.
        if (asset.Url.isEmpty())
            continue;
        HttpUtil::DownloadWaiter download(asset.Url, AppConstants::GetAssetFileDir(asset.AssetKey, asset.Url));
        co_await download;
        if (download.Result.Error) {
            Log::Error(
                QString("Download '$%1' failed. Error code: %2, Message: %3, Key: %4")
                    .arg(asset.Url, QString::number(download.Result.Code), download.Result.Message, asset.AssetKey));
        } else {
            // Saved only after the download has succeeded. A piece that failed keeps its old
            // version, and is queued again at the next start that syncs the tables.
            SaveStore().Save(asset.AssetKey, asset.Version);
        }
    }
}

void SplashScene::LoadSignInScene()
{
    if (AppManager::Instance->connectionInternet()) {
        Scenes::Load("SignInScene");
        return;
    }
    // A failed lookup must not hold up the start. The home scene is loaded in any case, if need be
    // without a user.
    Guarded([] {
        if (const auto user = ZORUserRepository::Instance().FindOne({}))
            AppManager::Instance->SetUser(user);
    });
    Scenes::Load("HomeScene");
}

void SplashScene::BeginProgress(const QString& message)
{
    messageLabel->SetText(message);
    sliderContainer->SetActive(true);
    slider->SetValue(0);
}

// The fraction runs from 0 to 1 and is shown with two decimals and the Vietnamese decimal comma:
// 0.4256 becomes "42,56". The second percent sign in "%1%" is left as text.
void SplashScene::ShowProgress(const QString& text, double fraction)
{
    slider->SetValue(fraction);
    messageLabel->SetText(text.arg(QLocale(QLocale::Vietnamese).toString(fraction * 100, 'f', 2)));
}
