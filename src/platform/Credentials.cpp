/*
 * Reads, writes and removes secrets through QtKeychain jobs that finish later from the event loop,
 * behind a store that ReplaceCredentials can swap for another.
 */
#include "platform/Credentials.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace {

// Not owned: whoever sets it keeps it alive until it is replaced.
CredentialStore* replacedCredentials = nullptr;

template <class KeychainJob>
KeychainJob* NewKeychainJob(const QString& entry)
{
    auto* job = new KeychainJob("ZOR", QCoreApplication::instance());
    job->setKey(entry);
    // With the fallback, QtKeychain would keep the secret unprotected where no keyring exists;
    // without it, the job fails.
    job->setInsecureFallback(false);
    // A missing entry is an ordinary answer, so it is not logged.
    QObject::connect(job, &QKeychain::Job::finished, job, [job] {
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            Log::Warning("Credential store: " + job->errorString());
    });
    return job;
}

} // namespace

void CredentialStore::Read(const QString& entry, std::function<void(QString)> onRead)
{
    auto* job = NewKeychainJob<QKeychain::ReadPasswordJob>(entry);
    // Connected after the logging above, so an error is logged first. `onRead` is called on
    // failure too.
    QObject::connect(job, &QKeychain::Job::finished, job,
        [job, onRead = std::move(onRead)] { Guarded([&] { onRead(job->textData()); }); });
    job->start();
}

void CredentialStore::Write(const QString& entry, const QString& secret)
{
    auto* job = NewKeychainJob<QKeychain::WritePasswordJob>(entry);
    job->setTextData(secret);
    job->start();
}

void CredentialStore::Remove(const QString& entry)
{
    NewKeychainJob<QKeychain::DeletePasswordJob>(entry)->start();
}

CredentialStore& Credentials()
{
    static CredentialStore system;
    return replacedCredentials ? *replacedCredentials : system;
}

void ReplaceCredentials(CredentialStore* store)
{
    replacedCredentials = store;
}
