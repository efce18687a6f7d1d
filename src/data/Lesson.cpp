/*
 * Derives the places of a lesson's package from its id and the app's constants, and finds the
 * unpacked content within them.
 */
#include "data/Lesson.h"

#include "core/AppConstants.h"
#include "core/FileUtil.h"

QString Lesson::ZipPath() const
{
    // No separator is added, so ZipDir must end in one.
    return AppConstants::ZipDir() + QString::number(id) + ".zip";
}

QString Lesson::DownloadUrl() const
{
    return AppConstants::ApiUrl() + "/download-zip?lessonId=" + QString::number(id);
}

QString Lesson::ExtractPath() const
{
    return AppConstants::ExtractDir() + QString::number(id);
}

QString Lesson::DataPath() const
{
    const QString base = ExtractPath();
    // The extract folder itself is tried before those within it. When none holds config.json the
    // extract folder is still returned, so the caller must expect the file to be missing.
    for (const QString& folder : QStringList(base) + FileUtil::GetDirectories(base)) {
        if (FileUtil::FileExists(folder + "/config.json"))
            return folder + '/';
    }
    return base + '/';
}
