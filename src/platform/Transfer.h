// One HTTP(S) exchange, into memory or into a file. It starts when made, can be awaited, and is abandoned when
// destroyed. Certificates are checked, and credentials do not follow a redirect to another server.
#pragma once

#include "platform/Routine.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkReply;
class QSaveFile;

class Transfer : public Waitable
{
public:
    struct Request
    {
        QString url{};
        QByteArray verb = "GET";
        QMap<QString, QString> headers{};
        QByteArray body{};
        // For the whole exchange, in real seconds; 0 means none.
        double timeout = 0;
        // When set, the body goes to a temporary file that takes this name only once it is complete and on disk.
        QString filePath{};
        // Gets the bytes received so far and the bytes expected, or -1 when the server did not say.
        std::function<void(qint64, qint64)> onProgress{};
    };

    explicit Transfer(Request request);
    ~Transfer();

    // No connection, a status of 400 or above, a body cut short, or a body that could not be stored.
    bool Failed = false;
    QString ErrorText;
    // 0 when no answer came.
    int Status = 0;
    QByteArray Body;

    // Closes the connections that are kept open for reuse.
    static void CloseConnections();
    // Brings the time-out of every running exchange that much closer, so that a test need not sit through it.
    static void SkipTime(std::chrono::milliseconds time);
    // Whether an exchange that has a time-out is running.
    static bool AnyTimed();
    // The same scheme, host and port.
    static bool IsSameServer(const QUrl& a, const QUrl& b);

private:
    void Send(const QUrl& url);
    void Receive();
    qint64 ExpectedSize() const;
    void Conclude();
    void Store();
    void Fail(const QString& reason);
    void DropReply();

    Request _request;
    QPointer<QNetworkReply> _reply;
    std::shared_ptr<QSaveFile> _file;
    QTimer _deadline;
    qint64 _received = 0;
    int _redirects = 0;
};
