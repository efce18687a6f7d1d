// The app's sound: taps and effects, the rotating background music, the jingle before a game, and numbered channels
// for a part's music and question audio. It keeps the three sound settings.
#pragma once

#include "core/Singleton.h"
#include "platform/Assets.h"
#include "platform/SceneObject.h"

#include <map>

class AudioManager : public SceneObject, public Singleton<AudioManager>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QString, tapSoundRef)
    ZOR_FIELD(QStringList, introGameRefs)
    ZOR_FIELD(QStringList, bgSoundRefs)

public:
    // Taps and effects share one source: a new one cuts off the one that plays.
    void PlayTapSound();
    void PlayEffectSound(const AudioClipPtr& clip);

    // Starts the next track: a downloaded one when there are any, else a built-in one.
    void PlayBackgroundSound();
    void PlayBackgroundSound(const AudioClipPtr& clip, bool loop, const std::function<void()>& playAction);
    void ForcePlayBackgroundSound();
    void StopBackgroundSound();
    void PauseBackgroundSound();
    void ResumeBackgroundMusic();
    bool IsBackgroundPlaying() const { return backgroundPlayer.IsPlaying(); }
    double GetBackgroundVolume() const { return backgroundPlayer.Volume(); }
    void SetBackgroundVolume(double volume, bool save);
    // Back to the stored volume, after a game has lowered it.
    void ResetBackgroundVolume();

    // The setters store the choice, and neither start nor stop anything.
    bool IsBackgroundEnabled() const { return _isBackgroundEnabled; }
    void SetBackgroundEnabled(bool enabled);
    bool IsActionEnabled() const { return _isActionEnabled; }
    void SetActionEnabled(bool enabled);

    void PlayIntroGameSound();

    void PlayMusicChannel(const AudioClipPtr& clip, int index);
    void StopMusicChannel(int index);
    void StopAllMusicChannels();
    void DestroyAllMusicChannels() { _audioChanels.clear(); }
    void TurnVolumeMusicChannel(int index, bool on);
    // A muted channel keeps its volume.
    void SetVolumeMusicChannel(int index, double volume);
    void SetVolumeMusicChannels(const QList<int>& indexes, double volume);
    // None for a channel that has not been used.
    const AudioSource* MusicChannel(int index) const;

protected:
    void OnCreate() override;

private:
    Routine PlayDownloadedTrack(QString path);
    Routine PlayBuiltInTrack(AssetRef reference);
    void WaitForBackgroundEnd();
    bool ClearWaitForBackgroundEnd();

    bool _isBackgroundEnabled = true;
    bool _isActionEnabled = true;
    AssetHandle<AudioClip> tapSound;
    AudioSource tapPlayer;
    AudioSource backgroundPlayer;
    AudioSource introPlayer;
    std::map<int, AudioSource> _audioChanels;
    AssetHandle<AudioClip> _bgHandle;
    AssetHandle<AudioClip> _introGameHandle;
    AudioClipPtr _bgAudioClip;
    Task _loadTrackRoutine;
    Task _waitEndRoutine;
    int _bgAudioClipIndex = -1;
    bool _isCountinueBgSound = false;
};
