/*
 * Plays taps, background music, the jingle and the numbered channels through separate audio
 * sources. Background music is a chain: PlayBackgroundSound starts a routine that loads one track,
 * the routine hands the clip to the other overload, and a delayed action asks for the next track
 * when that clip should have ended. The load and the delay are separate tasks, so whatever stops,
 * pauses or replaces the music has to end both. The numbered channels stand apart from this chain,
 * in a map by index.
 */
#include "services/AudioManager.h"

#include "core/AppConstants.h"
#include "core/CollectionExtensions.h"
#include "net/AssetUtil.h"
#include "platform/Stores.h"
#include "services/AppManager.h"
#include "ui/controls/Button.h"

void AudioManager::OnCreate()
{
    _isActionEnabled = Preferences().Load(AppConstants::KeySoundAction, 1) != 0;
    _isBackgroundEnabled = Preferences().Load(AppConstants::KeySoundBackground, 1) != 0;
    ResetBackgroundVolume();
    // Playback walks the list in this order, so distinct built-in tracks all get their turn before
    // one comes round again.
    CollectionExtensions::ShuffleInPlace(bgSoundRefs);
    tapSound = Assets::Load<AudioClip>(tapSoundRef);
    // Only the instance the singleton points to listens, so a second AudioManager does not add
    // another tap sound to each click.
    if (Instance == this)
        connect(&ButtonClicks::Instance(), &ButtonClicks::clicked, this, &AudioManager::PlayTapSound);
}

void AudioManager::PlayTapSound()
{
    PlayEffectSound(tapSound.Result());
}

void AudioManager::PlayEffectSound(const AudioClipPtr& clip)
{
    if (!_isActionEnabled || !clip)
        return;
    tapPlayer.SetClip(clip);
    tapPlayer.Play();
}

void AudioManager::PlayBackgroundSound()
{
    if (!_isBackgroundEnabled)
        return;
    // An older load has to end first, or its track could start over the one asked for now. The
    // track on the player is left alone and sounds on until the new one is loaded.
    _loadTrackRoutine.Stop();
    if (std::exchange(_bgHandle, {}).IsValid())
        Log::Info("Destroy background AudioClip asset ref");
    if (std::exchange(_bgAudioClip, nullptr))
        Log::Info("Destroy background AudioClip");

    const QString path = AppManager::Instance->GetRandomBackgroundAudioClip();
    if (!path.isEmpty()) {
        _loadTrackRoutine = StartRoutine(PlayDownloadedTrack(path));
    } else if (!bgSoundRefs.isEmpty()) {
        // The index begins at -1, so the first track is 0; with three tracks it runs 0, 1, 2 and
        // then 0 again.
        _bgAudioClipIndex = (_bgAudioClipIndex + 1) % int(bgSoundRefs.size());
        _loadTrackRoutine = StartRoutine(PlayBuiltInTrack(bgSoundRefs[_bgAudioClipIndex]));
    }
}

// The path is taken by value because the coroutine goes on after its caller has returned. A failed
// load starts no watcher, so it does not ask for another track.
Routine AudioManager::PlayDownloadedTrack(QString path)
{
    AssetUtil::AudioClipLoader loader(path);
    co_await loader;
    _bgAudioClip = loader.AudioClip();
    if (_bgAudioClip)
        PlayBackgroundSound(_bgAudioClip, false, [this] { WaitForBackgroundEnd(); });
}

Routine AudioManager::PlayBuiltInTrack(AssetRef reference)
{
    _bgHandle = Assets::Load<AudioClip>(reference);
    co_await _bgHandle;
    if (_bgHandle.Succeeded())
        PlayBackgroundSound(_bgHandle.Result(), false, [this] { WaitForBackgroundEnd(); });
}

void AudioManager::PlayBackgroundSound(const AudioClipPtr& clip, bool loop, const std::function<void()>& playAction)
{
    // The old watcher must go before the new clip plays, or it would cut that clip short when the
    // old one was due to end.
    backgroundPlayer.Stop();
    ClearWaitForBackgroundEnd();
    backgroundPlayer.SetClip(clip);
    backgroundPlayer.SetLoop(loop);
    backgroundPlayer.Play();
    if (playAction)
        playAction();
}

void AudioManager::ForcePlayBackgroundSound()
{
    StopBackgroundSound();
    PlayBackgroundSound();
}

void AudioManager::StopBackgroundSound()
{
    // A track that is still loading would otherwise start over whatever asked for silence.
    _loadTrackRoutine.Stop();
    if (!backgroundPlayer.IsPlaying())
        return;
    backgroundPlayer.Stop();
    ClearWaitForBackgroundEnd();
}

void AudioManager::PauseBackgroundSound()
{
    if (_loadTrackRoutine.IsRunning()) {
        // Nothing to hold on to yet: resuming asks for a track again.
        StopBackgroundSound();
        // With no clip and the flag set, ResumeBackgroundMusic works out a wait of 0 seconds,
        // which asks for a new track. The flag is set last because StopBackgroundSound may clear
        // it.
        backgroundPlayer.SetClip(nullptr);
        _isCountinueBgSound = true;
    } else if (backgroundPlayer.IsPlaying()) {
        // Remembers whether a next track was due. The watcher must not run on through the pause,
        // as it would start that track too early.
        _isCountinueBgSound = ClearWaitForBackgroundEnd();
        backgroundPlayer.Pause();
    }
}

void AudioManager::ResumeBackgroundMusic()
{
    // Music that has been switched off stays off, though its last track is still on the source.
    if (backgroundPlayer.IsPlaying() || !_isBackgroundEnabled)
        return;
    backgroundPlayer.Play();
    if (std::exchange(_isCountinueBgSound, false))
        WaitForBackgroundEnd();
}

void AudioManager::WaitForBackgroundEnd()
{
    const double time = backgroundPlayer.Time();
    // A clip of 180 seconds resumed at 60 leaves a wait of 120.
    const double left = backgroundPlayer.Clip() ? backgroundPlayer.Clip()->Length() - time : 0;
    Log::Info(QString("Stop after %1s. Current time: %2s").arg(left).arg(time));
    _waitEndRoutine = DelayAction(left, [this] { PlayBackgroundSound(); });
}

bool AudioManager::ClearWaitForBackgroundEnd()
{
    _isCountinueBgSound = false;
    if (!_waitEndRoutine.IsRunning())
        return false;
    _waitEndRoutine.Stop();
    Log::Info("Destroy backgroung music watcher");
    return true;
}

void AudioManager::SetBackgroundVolume(double volume, bool save)
{
    backgroundPlayer.SetVolume(volume);
    introPlayer.SetVolume(volume);
    backgroundPlayer.SetMuted(backgroundPlayer.Volume() == 0);
    if (save)
        Preferences().Save(AppConstants::KeySoundBackgroundVolume, backgroundPlayer.Volume());
}

void AudioManager::ResetBackgroundVolume()
{
    SetBackgroundVolume(Preferences().Load(AppConstants::KeySoundBackgroundVolume, 1.0), false);
}

void AudioManager::SetBackgroundEnabled(bool enabled)
{
    _isBackgroundEnabled = enabled;
    Preferences().Save(AppConstants::KeySoundBackground, int(enabled));
}

void AudioManager::SetActionEnabled(bool enabled)
{
    _isActionEnabled = enabled;
    Preferences().Save(AppConstants::KeySoundAction, int(enabled));
}

void AudioManager::PlayIntroGameSound()
{
    if (!_isBackgroundEnabled)
        return;
    if (_introGameHandle.IsValid())
        Log::Info("Destroy intro game AudioClip asset ref");
    _introGameHandle = Assets::Load<AudioClip>(CollectionExtensions::GetRandom(introGameRefs));
    _introGameHandle.Then(*this, [this](const AudioClipPtr& clip) {
        if (!clip)
            return;
        Log::Info("Start play intro sound");
        introPlayer.SetClip(clip);
        introPlayer.Play();
    });
}

void AudioManager::PlayMusicChannel(const AudioClipPtr& clip, int index)
{
    // Creates the channel on first use; the other methods check that it exists, so they never add
    // one.
    AudioSource& channel = _audioChanels[index];
    // A clip that already plays keeps its position and is only made fully audible again.
    if (channel.IsPlaying() && channel.Clip() == clip) {
        channel.SetVolume(1);
        channel.SetMuted(false);
        return;
    }
    channel.SetClip(clip);
    channel.Play();
}

void AudioManager::StopMusicChannel(int index)
{
    if (_audioChanels.contains(index))
        _audioChanels[index].Stop();
}

void AudioManager::StopAllMusicChannels()
{
    for (auto& [index, channel] : _audioChanels)
        channel.Stop();
}

void AudioManager::TurnVolumeMusicChannel(int index, bool on)
{
    if (_audioChanels.contains(index))
        _audioChanels[index].SetMuted(!on);
}

void AudioManager::SetVolumeMusicChannel(int index, double volume)
{
    if (_audioChanels.contains(index) && !_audioChanels[index].IsMuted())
        _audioChanels[index].SetVolume(volume);
}

void AudioManager::SetVolumeMusicChannels(const QList<int>& indexes, double volume)
{
    for (const int index : indexes)
        SetVolumeMusicChannel(index, volume);
}

const AudioSource* AudioManager::MusicChannel(int index) const
{
    return _audioChanels.contains(index) ? &_audioChanels.at(index) : nullptr;
}
