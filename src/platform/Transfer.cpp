/*
 * Sends the request, drains the answer piece by piece into Body or the file, and judges it once
 * the reply has finished. A redirect drops the reply and goes through Send again, with the same
 * deadline still running. Success ends in Store and failure in Fail, and both mark the transfer as
 * done. At most one reply is held at a time, and DropReply lets go of it.
 */
#include "platform/Transfer.h"

#include "platform/Background.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace {

constexpr int MaxRedirects = 10;
// This is 4 MiB. Qt stops reading from the connection while the buffer is full, so a slow reader
// does not fill the memory.
constexpr qint64 ReceiveBufferSize = 4 << 20;
// A transfer may take as long as it likes, but not sit on a dead connection for ever.
constexpr int SilenceLimitMs = 120'000;

// Turns null when the manager is deleted, so the next call of Network makes a new one.
QPointer<QNetworkAccessManager> network;
QList<QTimer*> transferDeadlines;

QNetworkAccessManager& Network()
{
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

} // namespace

Transfer::Transfer(Request request)
    : _request(std::move(request))
{
    if (!_request.filePath.isEmpty()) {
        QDir().mkpath(QFileInfo(_request.filePath).path());
        _file = std::make_shared<QSaveFile>(_request.filePath);
        if (!_file->open(QIODevice::WriteOnly)) {
            Fail(_file->errorString());
            return;
        }
    }
    if (_request.timeout > 0) {
        _deadline.setSingleShot(true);
        _deadline.callOnTimeout([this] { Fail("Request timeout"); });
        // Seconds become milliseconds: 2.5 gives 2500.
        _deadline.start(int(_request.timeout * 1000));
        transferDeadlines << &_deadline;
    }
    Send(QUrl(_request.url));
}

Transfer::~Transfer()
{
    // The list holds bare pointers to timers inside the transfers, so the entry must go before the
    // timer does.
    transferDeadlines.removeOne(&_deadline);
    DropReply();
}

void Transfer::CloseConnections()
{
    delete network.data();
}

void Transfer::SkipTime(std::chrono::milliseconds time)
{
    for (QTimer* deadline : std::as_const(transferDeadlines)) {
        // With 5000 ms left, skipping 3000 restarts the timer at 2000, and skipping 8000 restarts
        // it at 0, which fires from the event loop.
        if (deadline->isActive())
            deadline->start(std::max(0, deadline->remainingTime() - int(time.count())));
    }
}

bool Transfer::AnyTimed()
{
    return !transferDeadlines.isEmpty();
}

bool Transfer::IsSameServer(const QUrl& a, const QUrl& b)
{
    const auto port = [](const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host() == b.host() && port(a) == port(b);
}

void Transfer::Send(const QUrl& url)
{
    if (url.scheme() != "http" && url.scheme() != "https") {
        Fail(QString("'%1' is not an HTTP address").arg(url.toDisplayString()));
        return;
    }
    QNetworkRequest request(url);
    // Conclude follows redirects itself, because it has to limit them and decide about the
    // credentials at each hop.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(SilenceLimitMs);
    // With a compressed body Qt hides the length, and a cut file could not be told from a whole one.
    if (_file)
        request.setRawHeader("Accept-Encoding", "identity");
    // A line break inside a value would end the header early, so both of its characters are
    // removed.
    for (const auto& [name, value] : _request.headers.asKeyValueRange())
        request.setRawHeader(name.toUtf8(), value.toUtf8().replace('\r', "").replace('\n', ""));

    _reply = _request.verb == "GET" ? Network().get(request)
                                    : Network().sendCustomRequest(request, _request.verb, _request.body);
    _reply->setReadBufferSize(ReceiveBufferSize);
    // With the timer as context, DropReply can cut both connections in one call, and they end with
    // the transfer.
    QObject::connect(_reply, &QNetworkReply::readyRead, &_deadline, [this] { Receive(); });
    QObject::connect(_reply, &QNetworkReply::finished, &_deadline, [this] { Conclude(); });
}

void Transfer::Receive()
{
    Status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = _reply->isOpen() ? _reply->readAll() : QByteArray();
    // The body of a redirect or an error is read but thrown away. Status is set before this, so it
    // is known even without data.
    if (Status >= 300 || data.isEmpty())
        return;
    _received += data.size();
    if (!_file) {
        Body += data;
    } else if (_file->write(data) != data.size()) {
        Fail(_file->errorString());
        return;
    }
    if (_request.onProgress)
        Guarded([&] { _request.onProgress(_received, ExpectedSize()); });
}

qint64 Transfer::ExpectedSize() const
{
    // The length counts packed bytes while _received counts unpacked ones, so the two cannot be
    // compared if Qt unpacks. The -1 then also switches off the check for a cut body, as no count
    // is below it.
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    const bool unpackedByQt = !_file && _reply->hasRawHeader("Content-Encoding");
    return length.isValid() && !unpackedByQt ? length.toLongLong() : -1;
}

void Transfer::Conclude()
{
    // Takes what is left in the buffer. Writing it may fail, and then the reply is already gone.
    Receive();
    if (IsDone)
        return;
    const QUrl from = _reply->url();
    const QUrl location = _reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (_reply->error() != QNetworkReply::NoError || Status >= 400) {
        Fail(_reply->errorString());
    } else if (Status >= 300 && !location.isEmpty()) {
        const QUrl to = from.resolved(location);
        DropReply();
        // Ten redirects are followed and the eleventh is refused, as is a step down from https.
        if (++_redirects > MaxRedirects || (from.scheme() == "https" && to.scheme() != "https")) {
            Fail("Redirect refused");
            return;
        }
        if (!IsSameServer(from, to))
            _request.headers.remove("Authorization");
        // Only 307 and 308 repeat the verb and body; after the others the target is fetched with
        // GET.
        if (Status != 307 && Status != 308) {
            _request.verb = "GET";
            _request.body.clear();
        }
        Send(to);
    } else if (_file && Status >= 300) {
        // Without a file such an answer counts as done, with its Status and an empty Body.
        Fail("The server sent no file");
    } else if (Status < 300 && _received < ExpectedSize()) {
        // Qt takes a cut body for a whole one when the last bytes and the hang-up arrive together.
        Fail("The connection closed before the whole answer had come");
    } else {
        // Storing no longer counts against the time-out.
        _deadline.stop();
        DropReply();
        Store();
    }
}

void Transfer::Store()
{
    // The follow-up below holds its own share of the file, because the background step has only a
    // bare pointer.
    if (!_file) {
        MarkDone();
        return;
    }
    // Forcing a large file onto a slow disk takes seconds.
    Background::Compute<bool>([file = _file.get()] { return file->commit(); },
        WhileWaiting([this, file = _file](bool stored) { stored ? MarkDone() : Fail(file->errorString()); }));
}

void Transfer::Fail(const QString& reason)
{
    Failed = true;
    ErrorText = reason;
    Body.clear();
    _deadline.stop();
    // A QSaveFile destroyed without a commit discards its temporary file, so the target keeps its
    // old content.
    _file.reset();
    DropReply();
    MarkDone();
}

void Transfer::DropReply()
{
    if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
        // Aborting emits finished at once, which would lead back into Conclude if it were still
        // connected. The reply may be the one whose signal is being handled, hence the later
        // deletion.
        reply->disconnect(&_deadline);
        reply->abort();
        reply->deleteLater();
    }
}
