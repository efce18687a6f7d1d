/*
 * Builds the app's addresses, stored keys and file paths from the current settings and one root
 * folder. The folder functions go through AppData, which remembers the root, and through Ensured,
 * which makes the folder on each call if needed. File names that come from versions and keys pass
 * through FileUtil::Confine, and a refused one becomes an empty path.
 */
#include "core/AppConstants.h"

#include "core/AppSettings.h"
#include "core/FileUtil.h"
#include "platform/Device.h"
#include "platform/Stores.h"

#include <QUrl>

namespace AppConstants {
namespace {

// Empty means not looked up yet.
QString cachedAppData;

QString Ensured(const QString& folder)
{
    FileUtil::EnsureDirectoryExists(folder);
    return folder;
}

} // namespace

QString BaseUrl()
{
    const QLatin1String suffix("/api");
    return ApiUrl().endsWith(suffix) ? ApiUrl().chopped(suffix.size()) : ApiUrl();
}

QString CheckVersionUrl()
{
    return AppSettings::Current().CheckVersionUrl;
}

QString ApiUrl()
{
    return AppSettings::Current().ApiUrl;
}

QString TrialEmail()
{
    return AppSettings::Current().TrialEmail;
}

QString TrialPassword()
{
    return AppSettings::Current().TrialPassword;
}

QString AssetGradeIntro(int id)
{
    // Id 3 gives asset_grade_intro3. The name is also a stored key, so with another prefix the
    // versions saved so far would no longer be found.
    return "asset_grade_intro" + QString::number(id);
}

QString AssetGradeBegin(int id)
{
    return "asset_grade_begin" + QString::number(id);
}

QString AssetGradeChapter(int id)
{
    return "asset_grade_chapter" + QString::number(id);
}

QString AssetGradeOutro(int id)
{
    return "asset_grade_outro" + QString::number(id);
}

QString AssetGradeCredit(int id)
{
    return "asset_grade_credit" + QString::number(id);
}

QString AssetSchoolLevelIntro(int id)
{
    return "asset_school_level_intro" + QString::number(id);
}

QString AssetSchoolLevelBegin(int id)
{
    return "asset_school_level_begin" + QString::number(id);
}

QString AssetSchoolLevelChapter(int id)
{
    return "asset_school_level_chapter" + QString::number(id);
}

QString AssetSchoolLevelOutro(int id)
{
    return "asset_school_level_outro" + QString::number(id);
}

QString AssetSchoolLevelCredit(int id)
{
    return "asset_school_level_credit" + QString::number(id);
}

QString AppData()
{
    // A folder chosen in the save store wins over the platform's own. The result is kept, so a
    // later change there shows after ForgetAppData.
    if (cachedAppData.isEmpty())
        cachedAppData = SaveStore().Load(S3AppData, "");
    if (cachedAppData.isEmpty())
        cachedAppData = Device::PersistentDataPath();
    return cachedAppData;
}

void ForgetAppData()
{
    cachedAppData.clear();
}

QString ZipDir()
{
    return Ensured(AppData() + "/zip/");
}

QString ExtractDir()
{
    return Ensured(AppData() + "/extract/");
}

QString ExtracAudioDir()
{
    return Ensured(AppData() + "/extracts/Audio/");
}

QString ExtracBackgroundDir()
{
    return Ensured(AppData() + "/extracts/BG/");
}

QString ExtracAssetsdDir()
{
    return Ensured(AppData() + "/extracts/Assets/");
}

QString GetAssetZipPath(const QString& version, const QStringList& folders)
{
    // Version 12 with the folders a and b gives zip/a/b/12.zip under the root; without folders the
    // file lies directly in zip.
    return FileUtil::Confine(Ensured(ZipDir() + folders.join('/')), version + ".zip").value_or(QString());
}

QString GetAssetFileDir(const QString& fileKey, const QString& fileUrl)
{
    // Leaves out the query, so an address ending in b.mp3?v=2 gives b.mp3 and then the extension
    // .mp3.
    const QString name = QUrl(fileUrl).fileName(QUrl::FullyEncoded);
    const QString extension = name.contains('.') ? name.sliced(name.lastIndexOf('.')) : QString();
    return FileUtil::Confine(ExtracAssetsdDir(), fileKey + extension).value_or(QString());
}

} // namespace AppConstants
