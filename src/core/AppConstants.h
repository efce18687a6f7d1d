// Every fixed address, version, folder and stored key of the app. No other code spells one of its own.
#pragma once

#include <QPoint>
#include <QStringList>

namespace AppConstants {

// The reference layout size.
inline constexpr QPoint Resolution(1500, 1000);
inline constexpr auto AppVersion = "3.0";

QString CheckVersionUrl();
QString ApiUrl();
// The API server's root.
QString BaseUrl();
QString TrialEmail();
QString TrialPassword();

// Keys of Preferences().
inline constexpr auto KeyLastNotify = "k.notify.last";
inline constexpr auto KeySaveLogin = "k.login.save";
inline constexpr auto KeySaveLoginEmail = "k.login.save.email";
inline constexpr auto KeySoundBackground = "k.sound.background";
inline constexpr auto KeySoundBackgroundVolume = "k.sound.background.volume";
inline constexpr auto KeySoundAction = "k.sound.action";
inline constexpr auto KeySettingMusic = "k.setting.music";

// The entry of Credentials().
inline constexpr auto KeySaveLoginPwd = "k.login.save.pwd";

// Keys of SaveStore().
inline constexpr auto S3LastSchoolLevel = "s3.last_school_level";
inline constexpr auto S3AssetAudioVersion = "s3.asset.audio.version";
inline constexpr auto S3AssetBackgroundVersion = "s3.asset.background.version";
inline constexpr auto S3AppData = "s3.app_data";
inline constexpr auto KeySceenScaleResolution = "k.screen.scale.resolution";

// Each names a media file of a grade or a school level, and is the SaveStore() key of that file's version.
QString AssetGradeIntro(int id);
QString AssetGradeBegin(int id);
QString AssetGradeChapter(int id);
QString AssetGradeOutro(int id);
QString AssetGradeCredit(int id);
QString AssetSchoolLevelIntro(int id);
QString AssetSchoolLevelBegin(int id);
QString AssetSchoolLevelChapter(int id);
QString AssetSchoolLevelOutro(int id);
QString AssetSchoolLevelCredit(int id);

// The root of the app's own files. It is looked up once, and again after ForgetAppData().
QString AppData();
void ForgetAppData();

// Each makes its folder when it is missing, and ends in "/".
QString ZipDir();
QString ExtractDir();
QString ExtracAudioDir();
QString ExtracBackgroundDir();
QString ExtracAssetsdDir();

// None for a version that would name a place outside the folder; a download to none fails.
QString GetAssetZipPath(const QString& version, const QStringList& folders = {});
// The local copy of the media file published at `fileUrl`.
QString GetAssetFileDir(const QString& fileKey, const QString& fileUrl);

} // namespace AppConstants
