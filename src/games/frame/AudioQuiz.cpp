/*
 * Gives each question its sound on a separate music channel and silences other music meanwhile.
 * PreloadGameData loads the clips ahead, and PickQuestion ends the old sound, lets the base class
 * choose, then plays the new clip. A running _audioEndRoutine means that a sound is in progress;
 * code that stops it must call EndQuestionAudio or start another, or the button stays off and the
 * music muted.
 */
#include "games/frame/AudioQuiz.h"

#include "lesson/LessonScene.h"
#include "net/AssetUtil.h"
#include "services/AudioManager.h"

namespace {

// The part's own music has the two before it.
constexpr int QuestionAudioChannel = 2;

} // namespace

void AudioQuiz::PreloadGameData()
{
    LoadQuestions(container);
    for (const Question& question : container.Questions()) {
        const QString path = PartFile(question.questionAudio);
        if (path.isEmpty())
            continue;
        LessonScene::Instance->AddIgnorePath(path);
        // Questions that share a file load it once, for an entry exists as soon as loading begins.
        if (!_audioQuestions.contains(path))
            WhileAlive().StartRoutine(LoadQuestionAudio(path));
    }
}

// Takes the path by value, because the routine outlives the loop that started it.
Routine AudioQuiz::LoadQuestionAudio(QString path)
{
    // Entered before the first wait. After a failure the empty entry stays, so the file is not
    // tried again.
    _audioQuestions.insert(path, nullptr);
    AssetUtil::AudioClipLoader loader(path);
    co_await loader;
    if (loader.Result.Error)
        Log::Warning(QString("Cannot load the question's sound '%1': %2").arg(path, loader.Result.Message));
    else
        _audioQuestions.insert(path, loader.AudioClip());
}

void AudioQuiz::InitGame(bool isStart)
{
    if (container.Questions().empty()) {
        // Only the preparing call skips an empty part, so the later start does not skip a second
        // one.
        if (!isStart)
            NextPart();
        return;
    }
    PreloadGame();
    if (isStart)
        StartGame();
}

void AudioQuiz::OnEnable()
{
    CountingQuiz::OnEnable();
    // The part's music starts after the game does, by when the first question may be sounding.
    _partMusicWatch = connect(LessonScene::Instance, &LessonScene::partMusicStarted, this, [this] {
        if (_audioEndRoutine.IsRunning())
            MuteSounds();
    });
}

void AudioQuiz::OnDisable()
{
    CountingQuiz::OnDisable();
    disconnect(_partMusicWatch);
    // A sound cut off here may not reach EndQuestionAudio, which would leave the button off next
    // time.
    audioButton->setEnabled(true);
}

void AudioQuiz::PickQuestion()
{
    // A sound that is cut short ends like any other, or a silent question after it would leave the music muted.
    AudioManager::Instance->StopMusicChannel(QuestionAudioChannel);
    if (_audioEndRoutine.IsRunning()) {
        _audioEndRoutine.Stop();
        EndQuestionAudio();
    }
    CountingQuiz::PickQuestion();
    PlayAudioCurentQuestion();
}

void AudioQuiz::PlayAudioCurentQuestion()
{
    // A missing, loading or failed sound gives null here.
    const AudioClipPtr clip = _audioQuestions.value(PartFile(_currentQuestion.questionAudio));
    if (!clip)
        return;
    audioButton->setEnabled(false);
    MuteSounds();
    // On a replay, the earlier timer would otherwise bring the music back in the middle of the new
    // sound.
    _audioEndRoutine.Stop();
    _audioEndRoutine = DelayAction(clip->Length(), [this] { EndQuestionAudio(); });
    AudioManager::Instance->PlayMusicChannel(clip, QuestionAudioChannel);
}

void AudioQuiz::EndQuestionAudio()
{
    audioButton->setEnabled(true);
    UnmuteSounds();
}

void AudioQuiz::MuteSounds()
{
    if (AudioManager::Instance->IsBackgroundEnabled())
        AudioManager::Instance->SetBackgroundVolume(0, false);
    // Leaves out QuestionAudioChannel, or the question itself would be silent.
    AudioManager::Instance->SetVolumeMusicChannels({0, 1}, 0);
}
