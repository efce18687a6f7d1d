#include "games/frame/QuizGame.h"

#include "services/AudioManager.h"

void QuizGame::StartTyperSound()
{
    if (!AudioManager::Instance->IsActionEnabled() || !_typerSound)
        return;
    if (_sourceTyper) {
        _sourceTyper->Play();
        return;
    }
    _sourceTyper.emplace();
    _sourceTyper->SetClip(_typerSound);
    _sourceTyper->SetLoop(true);
}

void QuizGame::StopTyperSound()
{
    if (_sourceTyper)
        _sourceTyper->Stop();
}

bool QuizGame::LoadQuestions(QuestionContainer& container)
{
    container.SetData(ReadFirstQuestionFile<QuestionContainerJson>().value_or(QuestionContainerJson()));
    return container.Total() > 0;
}

void QuizGame::ShowQuestion(const QString& text)
{
    mainQuestionLabel->SetText(text);
    Q_EMIT questionShown();
}

void QuizGame::UnmuteSounds()
{
    if (AudioManager::Instance->IsBackgroundEnabled())
        AudioManager::Instance->ResetBackgroundVolume();
    AudioManager::Instance->SetVolumeMusicChannels({0, 1}, 1);
}
