// Speaks HTTP or HTTPS on a loopback port, with a thread for each connection. cpp-httplib reads the requests and
// writes the answers, but the sockets are kept here: its own loop waits seconds for an idle connection before it stops.
#pragma once

#include "demo/Reply.h"
#include "demo/Request.h"

#include <atomic>
#include <list>
#include <memory>
#include <optional>
#include <thread>

namespace Demo {

class Certificate;

// Decides what is answered, and how fast. Called on the connections' threads; both calls may block.
class Responder
{
public:
    virtual ~Responder() = default;

    // No reply hangs up.
    virtual std::optional<Reply> Respond(const Request& request) = 0;

    // How many of the next `wanted` bytes of a body may go now. None hangs up.
    virtual qint64 Allow(const QString& path, qint64 sent, qint64 wanted) = 0;
};

class Listener
{
public:
    Listener(Responder& responder, const Certificate* certificate);
    ~Listener();

    // Port 0 keeps the port of an earlier start, or else picks a free one.
    bool Start(int port);
    // Takes no more connections; those open go on.
    void StopAccepting();
    // Takes no more connections, and hangs up on those open.
    void Stop();
    int Port() const { return _port; }

private:
    class Connection;

    bool Reserve(int port);
    void Accept();

    Responder& _responder;
    const Certificate* _certificate;
    std::atomic<int> _port = 0;
    int _reservation = -1;
    int _socket = -1;
    std::thread _acceptor;
    std::list<std::unique_ptr<Connection>> _connections; // the acceptor's while it runs
};

} // namespace Demo
