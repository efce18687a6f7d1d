/*
 * Reads the settings file line by line into a table of keys and values, fills the struct from it
 * and checks that ApiUrl can be used. Read just returns its result or throws; the Application
 * constructor is what puts it into Current, which is empty until then.
 */
#include "core/AppSettings.h"

#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

namespace {

// Not QSettings, which would split a value at a comma and cut it at a semicolon: names and passwords hold both.
QHash<QString, QString> ReadIniValues(QFile& file)
{
    QHash<QString, QString> values;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split('\n')) {
        // Takes all that follows the first equals sign, so a value may contain more of them:
        // Key=a=b gives a=b.
        QString value = line.section('=', 1).trimmed();
        // The size test keeps a lone quote mark from counting as both ends.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.sliced(1, value.size() - 2);
        // A repeated key keeps its last value. Section headings and commented lines become keys
        // that nobody looks up.
        values.insert(line.section('=', 0, 0).trimmed(), value);
    }
    return values;
}

} // namespace

AppSettings AppSettings::Read(const QString& file)
{
    QFile ini(file.isEmpty() ? QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "zor/zor.conf") : file);
    if (ini.fileName().isEmpty())
        throw std::runtime_error("No settings: give --config FILE, or put an ApiUrl in ~/.config/zor/zor.conf.");
    if (!ini.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString("Cannot read '%1': %2.").arg(ini.fileName(), ini.errorString()).toStdString());

    const auto values = ReadIniValues(ini);
    // Filled by position, so this order must match the members of AppSettings. A missing key gives
    // an empty text.
    AppSettings settings{values["ApiUrl"], values["CheckVersionUrl"], values["CatalogueUrl"], values["WebsiteUrl"],
        values["TrialEmail"], values["TrialPassword"], values["Publisher"], values["ContactEmail"], values["Hotline"]};
    while (settings.ApiUrl.endsWith('/'))
        settings.ApiUrl.chop(1);
    const QUrl api(settings.ApiUrl);
    // QUrl gives the scheme in lower case, so HTTPS passes as well.
    if ((api.scheme() != "http" && api.scheme() != "https") || api.host().isEmpty()) {
        throw std::runtime_error(
            QString("'%1' needs an ApiUrl, such as ApiUrl=https://example.org/api.").arg(ini.fileName()).toStdString());
    }
    return settings;
}

AppSettings& AppSettings::Current()
{
    static AppSettings settings;
    return settings;
}
