/*
 * An acceptor thread turns each accepted socket into a Connection with its own thread. That thread
 * feeds httplib from a SocketStream, converts each request, asks the Responder for a reply and
 * sends the body in the pieces it allows. Blocked calls are ended by shutting the socket down; the
 * thread is then joined, and only after that is the descriptor closed. Two sockets share the port:
 * one listens between Start and StopAccepting, the other just reserves the number.
 */
#include "demo/Listener.h"

#include "demo/Certificate.h"

#include <QBuffer>
#include <QFile>

#include <httplib.h>

#include <array>

namespace Demo {
namespace {

constexpr qint64 ChunkSize = 65536;

// A socket bound to the loopback address, or -1.
int BindLoopback(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // SO_REUSEADDR lets the reservation and the listening socket bind the same port. TCP_NODELAY
    // sends small pieces at once, so a throttled body keeps its pace.
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return socket;
    ::close(socket);
    return -1;
}

void Close(int& socket)
{
    if (socket >= 0)
        ::close(socket);
    socket = -1;
}

// Blocking reads and writes, which end as soon as the socket is shut down.
class SocketStream : public httplib::Stream
{
public:
    SocketStream(int socket, const Certificate* certificate)
        : _socket(socket)
        , _tls(certificate ? SSL_new(certificate->Context()) : nullptr, SSL_free)
    {
    }

    bool Handshake() { return !_tls || (SSL_set_fd(_tls.get(), _socket) == 1 && SSL_accept(_tls.get()) == 1); }

    ssize_t read(char* data, size_t size) override
    {
        // httplib reads header lines byte by byte, so the buffer spares a system call for each.
        // After 4096 bytes received and 10 read, 4086 stay for later reads, even those of the next
        // request.
        if (_unread.empty()) {
            const ssize_t count = _tls ? SSL_read(_tls.get(), _buffer.data(), int(_buffer.size()))
                                       : ::recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (count <= 0)
                return count;
            _unread = {_buffer.data(), size_t(count)};
        }
        const size_t count = _unread.copy(data, size);
        _unread.remove_prefix(count);
        return ssize_t(count);
    }

    ssize_t write(const char* data, size_t size) override
    {
        // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of a signal that
        // would end the program.
        const ssize_t count = _tls ? SSL_write(_tls.get(), data, int(size)) : ::send(_socket, data, size, MSG_NOSIGNAL);
        return count > 0 ? count : -1;
    }

    // Reports ready without looking, which leaves the waiting to read and the failing to write.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override { }
    void get_local_ip_and_port(std::string&, int&) const override { }
    socket_t socket() const override { return _socket; }

private:
    int _socket;
    std::unique_ptr<SSL, decltype(&SSL_free)> _tls;
    std::array<char, 4096> _buffer{};
    std::string_view _unread;
};

Request ToRequest(const httplib::Request& raw)
{
    Request request;
    request.Method = QString::fromStdString(raw.method);
    request.Path = QString::fromStdString(raw.path);
    // Keeps all that follows the first question mark: "/a?b=1?c" gives "b=1?c", and no mark gives
    // an empty query.
    request.Query = QString::fromStdString(raw.target).section('?', 1);
    for (const auto& [name, value] : raw.headers)
        request.Headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    request.Body = QByteArray::fromStdString(raw.body);
    return request;
}

std::shared_ptr<QIODevice> BodyOf(const Reply& reply)
{
    if (!reply.File.isEmpty())
        return std::make_shared<QFile>(reply.File);
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(reply.Body);
    return buffer;
}

} // namespace

// Serves the requests of one socket until either side hangs up.
class Listener::Connection : private httplib::Server
{
public:
    Connection(int socket, Responder& responder, const Certificate* certificate)
        : _socket(socket)
        , _responder(responder)
    {
        svr_sock_ = socket; // without a socket the library believes it is shutting down, and sends no body
        _thread = std::thread([this, certificate] { Serve(certificate); });
    }

    ~Connection() override
    {
        // Ends a blocked read or write so that join can return. The close waits for the join, or
        // the thread could touch a new socket that got the same number.
        HangUp();
        _thread.join();
        ::close(_socket);
    }

    bool IsFinished() const { return _finished; }

private:
    void Serve(const Certificate* certificate)
    {
        const Handler handler
            = [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); };
        Get(".*", handler).Post(".*", handler).Put(".*", handler).Patch(".*", handler).Delete(".*", handler);

        // Takes out what the library added for its own use, and ranges: an answer is always sent whole.
        const auto tidy = [](httplib::Request& request) {
            request.ranges.clear();
            for (const char* name : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"})
                request.headers.erase(name);
        };
        SocketStream stream(_socket, certificate);
        bool closed = !stream.Handshake();
        while (!closed && process_request(stream, false, closed, tidy)) { }
        // The descriptor stays open until this Connection is destroyed, so the client learns of
        // the end here.
        HangUp();
        _finished = true;
    }

    void Answer(const httplib::Request& raw, httplib::Response& response)
    {
        const Request request = ToRequest(raw);
        const std::optional<Reply> reply = _responder.Respond(request);
        if (!reply) {
            // The library still tries to write a response after this returns, but the socket is
            // shut down, so the client gets no status.
            HangUp();
            return;
        }
        const std::shared_ptr<QIODevice> body = BodyOf(*reply);
        // A file that cannot be opened answers 500, without a body.
        response.status = body->open(QIODevice::ReadOnly) ? reply->Status : 500;
        for (const auto& [name, value] : reply->Headers.toStdMap())
            response.set_header(name.toStdString(), value.toStdString());
        if (!body->isOpen() || body->size() == 0)
            return;

        // Runs after Answer has returned, hence the shared body. Reading goes straight on, so the
        // body's position keeps in step with `sent`: with no limits, 200000 bytes go as three
        // pieces of 65536 and one of 3392. Returning false ends the connection.
        const auto send = [this, body, path = request.Path](size_t sent, size_t left, httplib::DataSink& sink) {
            const qint64 allowed = _responder.Allow(path, qint64(sent), std::min(qint64(left), ChunkSize));
            const QByteArray chunk = allowed > 0 ? body->read(allowed) : QByteArray();
            return !chunk.isEmpty() && sink.write(chunk.constData(), size_t(chunk.size()));
        };
        response.set_content_provider(size_t(body->size()), reply->ContentType.toStdString(), send);
    }

    void HangUp() const { ::shutdown(_socket, SHUT_RDWR); }

    int _socket;
    Responder& _responder;
    std::atomic<bool> _finished = false;
    std::thread _thread;
};

Listener::Listener(Responder& responder, const Certificate* certificate)
    : _responder(responder)
    , _certificate(certificate)
{
}

Listener::~Listener()
{
    Stop();
    Close(_reservation);
}

bool Listener::Start(int port)
{
    if ((_certificate && !_certificate->Context()) || !Reserve(port))
        return false;
    // Reserve has settled _port, so this binds a real number even when `port` is 0. A failed bind
    // gives -1, which listen refuses as well.
    _socket = BindLoopback(_port);
    if (::listen(_socket, SOMAXCONN) != 0) {
        Close(_socket);
        return false;
    }
    _acceptor = std::thread([this] { Accept(); });
    return true;
}

void Listener::StopAccepting()
{
    if (!_acceptor.joinable())
        return;
    ::shutdown(_socket, SHUT_RDWR);
    // The shutdown wakes accept4 with EINVAL. The acceptor uses _socket until it ends, so the join
    // comes before the close.
    _acceptor.join();
    Close(_socket);
}

void Listener::Stop()
{
    StopAccepting();
    // Nothing locks the list, so it is touched here only once the acceptor has gone.
    _connections.clear();
}

// A bound socket that never listens keeps the port from being handed to another program while the server is stopped.
bool Listener::Reserve(int port)
{
    // If an earlier start got port 40123, Start(0) and Start(40123) keep that socket, while
    // Start(8080) gives it up for a new one.
    if (_reservation >= 0 && (port == 0 || port == _port))
        return true;
    Close(_reservation);
    _reservation = BindLoopback(port);
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockname(_reservation, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    _port = ntohs(address.sin_port);
    return true;
}

void Listener::Accept()
{
    for (;;) {
        const int socket = ::accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0 && errno == EINVAL) // shut down by Stop
            return;
        // Ended connections are cleared away at the next accept, so their threads are joined here
        // without a long wait.
        _connections.remove_if([](const auto& connection) { return connection->IsFinished(); });
        if (socket >= 0)
            _connections.push_back(std::make_unique<Connection>(socket, _responder, _certificate));
    }
}

} // namespace Demo
