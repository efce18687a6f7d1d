// The machine the app runs on: which system it is, its folders, and what the app asks of it.
// A test replaces it to play another system and to see what was asked.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

enum class Platform { Linux, Windows, MacOS, Android, IOS };

class Device
{
public:
    virtual ~Device() = default;

    static Device& Current();
    // None gives the real device back.
    static void Replace(Device* device);

    // The app's own folder, made when missing and readable by its owner only.
    static QString PersistentDataPath();

    virtual Platform Identity() const;
    bool IsMobile() const { return Identity() == Platform::Android || Identity() == Platform::IOS; }

    // The installed app: its package on Android, its bundle on Apple's systems.
    virtual QString DataPath() const;
    // The folder of the files packed with the app.
    virtual QString StreamingAssetsPath() const;
    virtual QString DocumentsPath() const;
    // Where Qt opens an address of the form "jar:file://<package>!/assets/<name>".
    virtual QString PackageFilePath(const QString& address) const;

    virtual void OpenUrl(const QString& url);
    // Starts a program, or with no arguments any file the system can run, and leaves it running.
    virtual bool StartProcess(const QString& program, const QStringList& arguments = {});
    // Asks the system whether a downloaded program carries a valid signature. False where it has no such check, and
    // when the system has not answered within SignatureCheckTimeout, by when its check is ended.
    void VerifySignature(const QString& path, std::function<void(bool)> onChecked);
    // The bytes free to the app on the file system that holds `path`, which need not exist yet; -1 when unknown.
    virtual qint64 FreeDiskSpace(const QString& path) const;
    virtual void SetFullScreen(bool fullScreen);
    virtual void KeepScreenAwake(bool awake);
    virtual void Quit();

    // Far more than a check of a large installer takes, even one that asks its vendor's server.
    static constexpr std::chrono::seconds SignatureCheckTimeout{60};

protected:
    virtual QString DataLocation() const;
    // The system's own check, which calls onChecked once. What it gives back ends the check unanswered.
    virtual std::function<void()> StartSignatureCheck(const QString& path, std::function<void(bool)> onChecked);
};
