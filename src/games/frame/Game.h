// What all twelve games are built on: the question file, the sounds and pictures, and the keys that leave the part.
#pragma once

#include "lesson/quiz/MiniGame.h"
#include "platform/Assets.h"
#include "platform/Json.h"

#include <deque>

class Game : public MiniGame
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    Game() { ListenToInput(); }

    // Both deactivate the game before they return.
    Q_INVOKABLE virtual void NextPart();
    Q_INVOKABLE void PrevPart();

protected:
    // The first JSON file of the part's folder. None, with a log line, when there is none or it cannot be read.
    template <class File>
    static std::optional<File> ReadFirstQuestionFile(const QString& startLine = "Bắt đầu tải dữ liệu câu hỏi.")
    {
        return ReadQuestionFile<File>(FirstQuestionFile(startLine));
    }
    // The last file whose name ends in exactly ".json".
    template <class File>
    static std::optional<File> ReadLastQuestionFile()
    {
        return ReadQuestionFile<File>(LastQuestionFile());
    }
    // The path of a picture or sound that a question names. Empty when the name is blank or leads out of the lesson.
    static QString PartFile(const QString& name);

    // Each joins one queue, loaded in the background one after another. What fails to load is left out, and nothing
    // waits: a game that starts early plays without what is missing.
    template <class T>
    void LoadAssetAsync(const AssetRef& reference, std::shared_ptr<const T>& field)
    {
        Enqueue([reference, &field] { return LoadOne<T>(reference, [&field](auto asset) { field = asset; }); });
    }
    template <class T>
    void LoadAssetAsync(const QStringList& references, std::vector<std::shared_ptr<const T>>& list)
    {
        for (const AssetRef& reference : references)
            Enqueue(
                [reference, &list] { return LoadOne<T>(reference, [&list](auto asset) { list.push_back(asset); }); });
    }

    static void PlaySound(const AudioClipPtr& clip);
    static void PlayRandomSound(const std::vector<AudioClipPtr>& clips);

    // The arrows act when pressed, the page keys when released, and at any time in a game's animation.
    void OnKeyDown(const KeyEvent& key) override;
    void OnKeyUp(const KeyEvent& key) override;

    bool _tapSoundOnKeys = true;
    // A game that takes keys only once it has started clears this when it is made.
    bool canControl = true;

private:
    static QString FirstQuestionFile(const QString& startLine);
    static QString LastQuestionFile();
    static QJsonValue ReadJsonObject(const QString& path);

    template <class File>
    static std::optional<File> ReadQuestionFile(const QString& path)
    {
        std::optional<File> file;
        Json::Read(ReadJsonObject(path), file);
        return file;
    }

    template <class T>
    static Routine LoadOne(AssetRef reference, std::function<void(std::shared_ptr<const T>)> keep)
    {
        const AssetHandle<T> handle = Assets::Load<T>(reference);
        co_await handle;
        if (handle.Succeeded())
            keep(handle.Result());
    }

    void Enqueue(std::function<Routine()> load);
    Routine LoadQueue();
    void Leave(bool forward);

    std::deque<std::function<Routine()>> _loadQueue;
    Task _loading;
};
