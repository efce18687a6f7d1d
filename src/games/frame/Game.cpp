/*
 * Finds and reads a part's question file, loads assets through one queue and turns keys into moves
 * between parts. A missing folder or file gives an empty path, which ReadJsonObject turns into a
 * null value, so callers have one failure to handle.
 */
#include "games/frame/Game.h"

#include "core/CollectionExtensions.h"
#include "core/FileUtil.h"
#include "core/StringUtil.h"
#include "lesson/LessonScene.h"
#include "services/AudioManager.h"
#include "services/StudyManager.h"

void Game::NextPart()
{
    LessonScene::Instance->NextPart();
}

void Game::PrevPart()
{
    LessonScene::Instance->PrevPart();
}

QString Game::FirstQuestionFile(const QString& startLine)
{
    Log::Info(startLine);
    if (!FileUtil::DirectoryExists(LessonScene::Instance->GetCurrentPath())) {
        Log::Info("Thư mục câu hỏi không tồn tại.");
        return {};
    }
    // Here "Quiz.JSON" counts as a question file; LastQuestionFile, which heeds case, passes over
    // it.
    for (const QString& file : LessonScene::Instance->GetCurrentFiles()) {
        if (file.endsWith(".json", Qt::CaseInsensitive))
            return file;
    }
    Log::Info("Không tìm thấy file cấu hình câu hỏi.");
    return {};
}

QString Game::LastQuestionFile()
{
    QString last;
    for (const QString& file : LessonScene::Instance->GetCurrentFiles()) {
        if (file.endsWith(".json"))
            last = file;
    }
    return last;
}

QJsonValue Game::ReadJsonObject(const QString& path)
{
    if (path.isEmpty())
        return {};
    QJsonValue value;
    QString problem = "it is not a JSON object";
    try {
        value = Json::ParseValue(FileUtil::ReadAllText(path).toUtf8());
    } catch (const std::exception& error) {
        problem = QString::fromUtf8(error.what());
    }
    // One warning serves both failures: an exception leaves the value null and its own text in the
    // problem, while a file that holds an array parses well and keeps the first text.
    if (!value.isObject())
        Log::Warning(QString("Cannot read the question file '%1': %2.").arg(path, problem));
    return value;
}

QString Game::PartFile(const QString& name)
{
    const LessonPart* part = LessonScene::Instance->GetCurrentPart();
    if (!part || StringUtil::IsNullOrEmpty(name))
        return {};
    return StudyManager::Instance->LessonPlay()->PartFile(*part, name).value_or(QString());
}

void Game::Enqueue(std::function<Routine()> load)
{
    // A running LoadQueue reaches the new entry by itself. The loaders write into fields of the
    // game by reference, so the routine is bound to the game's life.
    _loadQueue.push_back(std::move(load));
    if (!_loading.IsRunning())
        _loading = WhileAlive().StartRoutine(LoadQueue());
}

Routine Game::LoadQueue()
{
    // An entry is removed only after its load has ended, so the function stays alive while it is
    // awaited.
    for (; !_loadQueue.empty(); _loadQueue.pop_front())
        co_await _loadQueue.front()();
}

void Game::PlaySound(const AudioClipPtr& clip)
{
    AudioManager::Instance->PlayEffectSound(clip);
}

void Game::PlayRandomSound(const std::vector<AudioClipPtr>& clips)
{
    PlaySound(CollectionExtensions::GetRandom(clips));
}

void Game::OnKeyDown(const KeyEvent& key)
{
    if (key.key == Qt::Key_Right || key.key == Qt::Key_Left)
        Leave(key.IsForward());
}

void Game::OnKeyUp(const KeyEvent& key)
{
    if (key.key == Qt::Key_PageDown || key.key == Qt::Key_PageUp)
        Leave(key.IsForward());
}

void Game::Leave(bool forward)
{
    if (!canControl)
        return;
    if (_tapSoundOnKeys)
        AudioManager::Instance->PlayTapSound();
    // NextPart is virtual, so a key also runs a game's own steps for leaving, such as hiding the
    // end panel; PrevPart is not.
    forward ? NextPart() : PrevPart();
}
