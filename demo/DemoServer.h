// Stands in for the API, update and content servers, on loopback, answering from a folder of data. Tests can make any
// path slow, cut it short or have it answer anything, and can read back what the app sent.
//
// A `path` is the whole path of an address without its query: "/", "/api/login", "/api/download-zip".
// Start and Stop belong to the owner's thread; everything else may be called from any thread, at any time.
#pragma once

#include "demo/DemoAccounts.h"
#include "demo/Request.h"

#include <QList>

#include <chrono>
#include <functional>
#include <memory>

namespace Demo {

inline constexpr auto VersionPath = "/download/zor_update/version.aspx";
inline constexpr auto CataloguePath = "/catalogue/catalogue.json";

struct Rating
{
    int LessonId = 0;
    int Stars = 0;
    QString Email;
    QString Comment;
};

class DemoServer
{
public:
    enum class Scheme { Http, Https };

    explicit DemoServer(const QString& root, Scheme scheme = Scheme::Http);
    ~DemoServer();

    // Port 0 picks a free one. A stopped server refuses connections, but keeps its port and all it was told, and
    // starts again at the same address.
    bool Start(int port = 0);
    void Stop();
    bool IsRunning() const;

    int Port() const;
    QString BaseUrl() const; // "http://127.0.0.1:port"
    QString ApiUrl() const;
    QString CheckVersionUrl() const;
    QString CatalogueUrl() const;

    // The self-signed certificate of an HTTPS server, made for this instance alone; empty for plain HTTP.
    QByteArray CertificatePem() const;

    // Writes the app's INI file for this server.
    bool WriteConfig(const QString& file) const;

    // A valid bearer token without a sign-in; empty for an unknown account.
    QString TokenFor(const QString& email);

    // Replaces the answer, whatever the method and the token. The path need not exist otherwise.
    void Answer(const QString& path, int status, const QByteArray& body, const QMap<QString, QString>& headers = {});

    // These change how an answer travels, be it the usual one or a replaced one. Times are real time.
    void Delay(const QString& path, std::chrono::milliseconds delay);
    void Throttle(const QString& path, qint64 bytesPerSecond);
    void Hold(const QString& path); // says nothing until Release
    void HoldAfter(const QString& path, qint64 bytes); // sends that much of the body, and the rest on Release
    void Release(const QString& path);
    void Cut(const QString& path, qint64 bytes); // promises the whole body, sends that much and hangs up

    // Replace a lesson's package. The lesson need not be listed.
    void ServeLessonBytes(int lessonId, const QByteArray& package);
    void ServeLessonFolder(int lessonId, const QString& folder);
    void ServeLessonFile(int lessonId, const QString& zipFile);

    // Both release what is held. The second also brings back the lessons' own packages.
    void ClearOverrides(const QString& path);
    void ClearOverrides();

    // Requests are logged as they arrive, before any delay or hold.
    QList<Request> Requests() const;
    QList<Request> Requests(const QString& path) const;
    void ClearRequests();

    QList<Rating> Ratings() const;

    // Called on the server's threads for each request as its answer leaves: "GET /api/lessons 200". A request
    // that was held until the server stopped is told as status 0.
    void OnAnswered(std::function<void(const Request&, int status)> listener);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// Copies the data folder `source` to `target` and grows its lists to the size of the whole country: 63 provinces,
// 11,000 wards, 45,000 schools and 2,000 lessons. Every record of `source` stays as it is.
bool WriteNationalData(const QString& source, const QString& target);

} // namespace Demo
