// A self-signed certificate for the loopback address, made on the spot. Its key never leaves memory.
#pragma once

#include <QByteArray>

#include <openssl/ssl.h>

#include <memory>

namespace Demo {

class Certificate
{
public:
    Certificate();

    // A server context that presents the certificate; null when it could not be made.
    SSL_CTX* Context() const { return _context.get(); }
    QByteArray Pem() const { return _pem; }

private:
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _context{nullptr, SSL_CTX_free};
    QByteArray _pem;
};

} // namespace Demo
