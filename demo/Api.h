// What the demo server answers when no test interferes: the requests of docs/server.md. Safe from any thread.
#pragma once

#include "demo/Accounts.h"
#include "demo/DataFolder.h"
#include "demo/DemoServer.h"
#include "demo/Reply.h"
#include "demo/ZipCache.h"

namespace Demo {

// A zip: the bytes given, or else a folder to be zipped or a ready file.
struct Package
{
    QString Place = {};
    QByteArray Bytes = {};
};

class Api
{
public:
    explicit Api(const QString& root);

    Reply Respond(const Request& request, const QString& baseUrl);

    QString TokenFor(const QString& email);
    void ReplacePackage(int lessonId, const Package& package);
    void RestorePackages();
    QList<Rating> Ratings() const;

private:
    struct Call
    {
        QJsonObject Body;
        QString Query;
        QString BaseUrl;
        QString User; // the owner of the bearer token, if any
    };

    Reply Get(const QString& path, const QString& baseUrl);
    Reply Catalogue() const;
    Reply Login(const Call& call);
    Reply Register(const Call& call);
    Reply UpdateTeacherInfo(const Call& call);
    Reply Lessons(const Call& call);
    Reply DownloadZip(const Call& call);
    Reply Rate(const Call& call);

    QJsonObject SignIn(const QString& email, const QString& baseUrl);
    QString ProblemWithSignUp(const QJsonObject& form) const;
    QString ProblemWithClass(const QJsonObject& form) const;
    QJsonObject Find(const QString& list, int id) const;
    Package PackageAt(const QString& name) const;
    Package PackageOfLesson(int id) const;
    Reply Send(const Package& package);

    DataFolder _data;
    Accounts _accounts;
    ZipCache _zips;
    mutable std::mutex _mutex;
    QHash<int, Package> _packages;
    QList<Rating> _ratings;
};

} // namespace Demo
