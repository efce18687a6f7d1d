// What an installation chooses: the servers, the trial account and the publisher's details, read from an INI file.
#pragma once

#include <QString>

struct AppSettings
{
    QString ApiUrl;
    QString CheckVersionUrl;
    QString CatalogueUrl;
    QString WebsiteUrl;
    QString TrialEmail;
    QString TrialPassword;
    QString Publisher;
    QString ContactEmail;
    QString Hotline;

    // An empty `file` means zor/zor.conf in the standard places. Throws when it is missing or names no API server.
    static AppSettings Read(const QString& file);
    // The settings of this run.
    static AppSettings& Current();
};
