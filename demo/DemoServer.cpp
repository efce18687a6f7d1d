/*
 * Listener calls Impl on its connection threads; Impl decides when an answer may go and how fast,
 * and Service composes the usual ones. Tests edit a table of overrides by path, and waiting
 * threads look their path up again after each wake-up, so an edit also reaches requests already
 * held. Mutex guards Overrides, Log and Answered, and Changed signals an edit. Start sets Running;
 * Stop clears it, which lets the waiters go.
 */
#include "demo/DemoServer.h"

#include "demo/Api.h"
#include "demo/Certificate.h"
#include "demo/Listener.h"

#include <QHash>

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>

namespace Demo {
namespace {

constexpr qint64 Never = std::numeric_limits<qint64>::max();
// One below the first body offset, so that a hold can stop the headers too: HoldAt -1 holds
// everything, while HoldAt 0 lets the headers out and holds the first body byte.
constexpr qint64 BeforeHeaders = -1;
constexpr qint64 ThrottleStepsPerSecond = 50;

// What a test asked of one path.
struct Override
{
    std::optional<Reply> Answer;
    std::chrono::milliseconds Delay{0};
    qint64 BytesPerSecond = 0;
    qint64 HoldAt = Never;
    qint64 CutAt = Never;
};

} // namespace

struct DemoServer::Impl : Responder
{
    Impl(const QString& root, Scheme scheme)
        : Service(root)
        , Tls(scheme == Scheme::Https ? std::make_unique<Certificate>() : nullptr)
        , Http(*this, Tls.get())
    {
    }

    QString BaseUrl() const { return QString("%1://127.0.0.1:%2").arg(Tls ? "https" : "http").arg(Http.Port()); }

    // Runs the edit under Mutex and wakes the waiters, which then check their own paths. Without
    // the wake-up a Release would go unnoticed.
    template <typename Edit>
    void Change(Edit edit)
    {
        const std::lock_guard lock(Mutex);
        edit();
        Changed.notify_all();
    }

    std::optional<Reply> Respond(const Request& request) override
    {
        std::optional<Reply> reply = Compose(request);
        const std::lock_guard lock(Mutex);
        // The listener runs with Mutex held, so calls come one at a time and OnAnswered cannot
        // replace it mid-call. It must not call a method that takes Mutex.
        if (Answered)
            Answered(request, reply ? reply->Status : 0);
        return reply;
    }

    std::optional<Reply> Compose(const Request& request)
    {
        std::unique_lock lock(Mutex);
        Log.append(request);
        const auto arrived = std::chrono::steady_clock::now();
        // Looked up anew on each pass and counted from the arrival: a delay raised from 1 s to 3 s
        // after half a second leaves 2.5 s to wait.
        const auto due = [&] { return arrived + Overrides.value(request.Path).Delay; };
        while (Running && std::chrono::steady_clock::now() < due())
            Changed.wait_until(lock, due());
        if (!WaitWhileHeld(lock, request.Path, BeforeHeaders))
            return std::nullopt;
        if (auto answer = Overrides.value(request.Path).Answer)
            return answer;
        // Released so that other requests and edits can go on while Service works.
        lock.unlock();
        return Service.Respond(request, BaseUrl());
    }

    qint64 Allow(const QString& path, qint64 sent, qint64 wanted) override
    {
        std::unique_lock lock(Mutex);
        if (!WaitWhileHeld(lock, path, sent))
            return 0;
        const Override rule = Overrides.value(path);
        // WaitWhileHeld has made HoldAt - sent positive, so a count of zero or less comes from the
        // cut and ends the body. With HoldAt 100, 60 sent and 65536 wanted, 40 go now and the next
        // call waits at 100.
        qint64 count = std::min({wanted, rule.HoldAt - sent, rule.CutAt - sent});
        if (count > 0 && rule.BytesPerSecond > 0) {
            // At 1000 bytes per second a step is 20 bytes and takes 20 ms; at 10, the floor of 1
            // byte takes 100 ms. A stop ends the wait early, other edits do not.
            count = std::min(count, std::max<qint64>(1, rule.BytesPerSecond / ThrottleStepsPerSecond));
            const std::chrono::duration<double> travel(double(count) / double(rule.BytesPerSecond));
            Changed.wait_for(lock, travel, [&] { return !Running; });
        }
        return Running ? count : 0;
    }

    // False when the server stopped meanwhile.
    bool WaitWhileHeld(std::unique_lock<std::mutex>& lock, const QString& path, qint64 position)
    {
        Changed.wait(lock, [&] { return !Running || position < Overrides.value(path).HoldAt; });
        return Running;
    }

    Api Service;
    std::mutex Mutex;
    std::condition_variable Changed;
    std::atomic<bool> Running = false;
    QHash<QString, Override> Overrides;
    QList<Request> Log;
    std::function<void(const Request&, int)> Answered;
    std::unique_ptr<Certificate> Tls;
    // Declared last: it is built with Tls, and is destroyed first, joining its threads while the
    // members they use still exist.
    Listener Http;
};

DemoServer::DemoServer(const QString& root, Scheme scheme)
    : _impl(std::make_unique<Impl>(root, scheme))
{
}

DemoServer::~DemoServer()
{
    Stop();
}

bool DemoServer::Start(int port)
{
    if (_impl->Running)
        return true;
    // Set before listening, since a request that came in at once would otherwise find the server
    // stopped and be hung up on.
    _impl->Running = true;
    _impl->Running = _impl->Http.Start(port);
    return _impl->Running;
}

void DemoServer::Stop()
{
    // A client sends a request again when its connection ends without an answer, so the held requests are let go
    // only once no connection can come in.
    _impl->Http.StopAccepting();
    _impl->Change([&] { _impl->Running = false; });
    // Destroying the connections joins their threads. One still waiting on Changed would block
    // this, hence Running is cleared first.
    _impl->Http.Stop();
}

bool DemoServer::IsRunning() const
{
    return _impl->Running;
}

int DemoServer::Port() const
{
    return _impl->Http.Port();
}

QString DemoServer::BaseUrl() const
{
    return _impl->BaseUrl();
}

QString DemoServer::ApiUrl() const
{
    return BaseUrl() + "/api";
}

QString DemoServer::CheckVersionUrl() const
{
    return BaseUrl() + VersionPath;
}

QString DemoServer::CatalogueUrl() const
{
    return BaseUrl() + CataloguePath;
}

QByteArray DemoServer::CertificatePem() const
{
    return _impl->Tls ? _impl->Tls->Pem() : QByteArray();
}

bool DemoServer::WriteConfig(const QString& file) const
{
    // Port() is 0 until a Start has reserved one, so the addresses are of use only after that.
    const std::pair<const char*, QString> settings[] = {
        {"ApiUrl", ApiUrl()},
        {"CheckVersionUrl", CheckVersionUrl()},
        {"CatalogueUrl", CatalogueUrl()},
        {"WebsiteUrl", "https://zor.example"},
        {"TrialEmail", Trial.Email},
        {"TrialPassword", Trial.Password},
        {"Publisher", "Nhóm phát triển ZOR"},
        {"ContactEmail", "hotro@zor.example"},
        {"Hotline", "1900 0000"},
    };
    QByteArray text;
    for (const auto& [key, value] : settings)
        text += QByteArray(key) + '=' + value.toUtf8() + '\n';
    return WriteFile(file, text);
}

QString DemoServer::TokenFor(const QString& email)
{
    return _impl->Service.TokenFor(email);
}

void DemoServer::Answer(const QString& path, int status, const QByteArray& body, const QMap<QString, QString>& headers)
{
    // Sets one field and leaves the others, so a replaced answer can also be delayed, throttled or
    // cut. A path without an entry gets one with defaults.
    _impl->Change([&] { _impl->Overrides[path].Answer = Reply{.Status = status, .Body = body, .Headers = headers}; });
}

void DemoServer::Delay(const QString& path, std::chrono::milliseconds delay)
{
    _impl->Change([&] { _impl->Overrides[path].Delay = delay; });
}

void DemoServer::Throttle(const QString& path, qint64 bytesPerSecond)
{
    _impl->Change([&] { _impl->Overrides[path].BytesPerSecond = bytesPerSecond; });
}

void DemoServer::Hold(const QString& path)
{
    HoldAfter(path, BeforeHeaders);
}

void DemoServer::HoldAfter(const QString& path, qint64 bytes)
{
    _impl->Change([&] { _impl->Overrides[path].HoldAt = bytes; });
}

void DemoServer::Release(const QString& path)
{
    HoldAfter(path, Never);
}

void DemoServer::Cut(const QString& path, qint64 bytes)
{
    _impl->Change([&] { _impl->Overrides[path].CutAt = bytes; });
}

void DemoServer::ServeLessonBytes(int lessonId, const QByteArray& package)
{
    _impl->Service.ReplacePackage(lessonId, {.Bytes = package});
}

void DemoServer::ServeLessonFolder(int lessonId, const QString& folder)
{
    _impl->Service.ReplacePackage(lessonId, {.Place = folder});
}

void DemoServer::ServeLessonFile(int lessonId, const QString& zipFile)
{
    _impl->Service.ReplacePackage(lessonId, {.Place = zipFile});
}

void DemoServer::ClearOverrides(const QString& path)
{
    // A missing entry reads as a default Override, whose HoldAt is Never, so a held request goes
    // on.
    _impl->Change([&] { _impl->Overrides.remove(path); });
}

void DemoServer::ClearOverrides()
{
    _impl->Service.RestorePackages();
    _impl->Change([&] { _impl->Overrides.clear(); });
}

void DemoServer::OnAnswered(std::function<void(const Request&, int status)> listener)
{
    _impl->Change([&] { _impl->Answered = std::move(listener); });
}

QList<Request> DemoServer::Requests() const
{
    const std::lock_guard lock(_impl->Mutex);
    return _impl->Log;
}

QList<Request> DemoServer::Requests(const QString& path) const
{
    // Filters a copy, so Mutex is held just while the log is copied.
    QList<Request> requests = Requests();
    requests.removeIf([&](const Request& request) { return request.Path != path; });
    return requests;
}

void DemoServer::ClearRequests()
{
    const std::lock_guard lock(_impl->Mutex);
    _impl->Log.clear();
}

QList<Rating> DemoServer::Ratings() const
{
    return _impl->Service.Ratings();
}

} // namespace Demo
