// The system's protected credential store. It may answer late or never, so nothing waits on it; where there is none,
// a secret is simply not remembered.
#pragma once

#include <QString>

#include <functional>

class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    // `onRead` gets an empty text when there is no such entry.
    virtual void Read(const QString& entry, std::function<void(QString)> onRead);
    virtual void Write(const QString& entry, const QString& secret);
    virtual void Remove(const QString& entry);
};

CredentialStore& Credentials();
// Keeps tests away from the keyring of whoever runs them. None gives the system's store back.
void ReplaceCredentials(CredentialStore* store);
