/*
 * Builds a P-256 key and a certificate signed with it, then keeps a TLS server context and the
 * certificate's PEM text. When an object cannot be made or signing fails, it returns early with
 * Context() null and Pem() empty.
 */
#include "demo/Certificate.h"

#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Demo {
namespace {

constexpr long SecondsPerDay = 24L * 60 * 60;

template <typename T, typename Free>
auto Owned(T* object, Free free)
{
    return std::unique_ptr<T, Free>(object, free);
}

} // namespace

Certificate::Certificate()
{
    const auto key = Owned(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = Owned(X509_new(), X509_free);
    // Clients match an address against IP entries and a name against DNS entries, so both forms
    // are listed.
    const auto hosts = Owned(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"), X509_EXTENSION_free);
    const auto pem = Owned(BIO_new(BIO_s_mem()), BIO_free);
    auto context = Owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!key || !certificate || !hosts || !pem || !context)
        return;

    // Each has a name of its own, so that a trust store can hold those of several servers.
    const quint32 serial = QRandomGenerator::system()->generate();
    const QByteArray commonName = "ZOR demo server " + QByteArray::number(serial);
    X509* x509 = certificate.get();
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>(commonName.data()), -1, -1, 0);
    // Issuer equals subject in a self-signed certificate. The name is copied, so it must be
    // complete by now.
    X509_set_issuer_name(x509, name);
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), serial);
    X509_gmtime_adj(X509_getm_notBefore(x509), -SecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), SecondsPerDay);
    X509_set_pubkey(x509, key.get());
    X509_add_ext(x509, hosts.get(), -1);

    // The signature covers the fields set above, so signing follows them. The context takes its
    // own references to key and certificate.
    if (X509_sign(x509, key.get(), EVP_sha256()) <= 0 || PEM_write_bio_X509(pem.get(), x509) != 1
        || SSL_CTX_use_certificate(context.get(), x509) != 1 || SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1)
        return;
    _pem.resize(qsizetype(BIO_ctrl_pending(pem.get())));
    BIO_read(pem.get(), _pem.data(), int(_pem.size()));
    _context = std::move(context);
}

} // namespace Demo
