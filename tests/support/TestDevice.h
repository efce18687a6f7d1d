// A device whose identity and folders the test chooses, and which notes what the app asks of it.
#pragma once

#include "platform/Credentials.h"
#include "platform/Device.h"

#include <QMap>

class TestDevice : public Device
{
public:
    Platform platform = Platform::Linux;
    // A temporary folder, with "data", "documents" and "package" in it.
    QString home;
    // Replaces the folder of files packed with the app.
    QString streamingAssets;
    bool signaturesValid = true;
    // False: a check gives no answer until AnswerSignatureCheck.
    bool signaturesAnswered = true;
    bool signatureCheckEnded = false;
    // Replaces the free space of every file system.
    std::optional<qint64> freeDiskSpace;

    QStringList openedUrls;
    // Each is the program followed by its arguments.
    QList<QStringList> startedProcesses;
    QStringList checkedSignatures;
    bool fullScreen = false;
    bool screenAwake = false;
    bool quit = false;

    Platform Identity() const override { return platform; }
    QString DataPath() const override { return home + "/package"; }
    QString DocumentsPath() const override { return home + "/documents"; }
    QString StreamingAssetsPath() const override
    {
        return streamingAssets.isEmpty() ? Device::StreamingAssetsPath() : streamingAssets;
    }
    // The package is a plain folder here.
    QString PackageFilePath(const QString& address) const override
    {
        return QString(address).remove("jar:file://").replace("!/", "/");
    }

    void OpenUrl(const QString& url) override { openedUrls << url; }
    bool StartProcess(const QString& program, const QStringList& arguments) override
    {
        startedProcesses << (QStringList(program) + arguments);
        return true;
    }
    void AnswerSignatureCheck(bool valid)
    {
        if (auto answer = std::exchange(_heldSignatureCheck, {}))
            answer(valid);
    }
    qint64 FreeDiskSpace(const QString& path) const override
    {
        return freeDiskSpace.value_or(Device::FreeDiskSpace(path));
    }
    void SetFullScreen(bool wanted) override { fullScreen = wanted; }
    void KeepScreenAwake(bool awake) override { screenAwake = awake; }
    void Quit() override { quit = true; }

protected:
    QString DataLocation() const override { return home + "/data"; }
    std::function<void()> StartSignatureCheck(const QString& path, std::function<void(bool)> onChecked) override
    {
        checkedSignatures << path;
        signatureCheckEnded = false;
        if (signaturesAnswered)
            onChecked(signaturesValid);
        else
            _heldSignatureCheck = std::move(onChecked);
        return [this] { signatureCheckEnded = true; };
    }

private:
    std::function<void(bool)> _heldSignatureCheck;
};

class MemoryCredentials : public CredentialStore
{
public:
    QMap<QString, QString> entries;

    void Read(const QString& entry, std::function<void(QString)> onRead) override { onRead(entries.value(entry)); }
    void Write(const QString& entry, const QString& secret) override { entries[entry] = secret; }
    void Remove(const QString& entry) override { entries.remove(entry); }
};
