/*
 * Gives the quizzes their typing sound, their question store and the label that shows a question,
 * and restores music volumes when they stop.
 */
#include "games/frame/QuizGame.h"

#include "services/AudioManager.h"

void QuizGame::StartTyperSound()
{
    // Until the sound has loaded no player is made, so the call that only makes it is the first
    // one after loading.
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
    // An unreadable file becomes an empty one, so no questions of an earlier part remain.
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
    for (const int index : {0, 1}) {
        // A channel that the teacher has switched off meanwhile takes no volume, and would stay silent for good.
        const AudioSource* channel = AudioManager::Instance->MusicChannel(index);
        const bool on = channel && !channel->IsMuted();
        // The channel is on just while it takes the volume, then returns to the state read above.
        AudioManager::Instance->TurnVolumeMusicChannel(index, true);
        AudioManager::Instance->SetVolumeMusicChannel(index, 1);
        AudioManager::Instance->TurnVolumeMusicChannel(index, on);
    }
}
