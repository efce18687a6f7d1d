// Sound clips and the sources that play them. A source keeps its time by the app's clock, so everything behaves the
// same without a sound card, only silently.
#pragma once

#include "platform/Clock.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
struct AudioVoice;

class AudioClip
{
public:
    // Decodes an Ogg Vorbis, WAV, MP3, AIFF or MOD file in the background. On failure `onDone` gets none and a reason.
    static void Load(const QString& path, std::function<void(AudioClipPtr, QString)> onDone);

    AudioClip(QString path, std::span<const qint16> samples, std::shared_ptr<void> storage);

    const QString& Path() const { return _path; }
    double Length() const;
    std::span<const qint16> Samples() const { return _samples; }

private:
    QString _path;
    std::span<const qint16> _samples;
    std::shared_ptr<void> _storage;
};

class AudioSource
{
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    const AudioClipPtr& Clip() const { return _clip; }
    // Another clip stops the one that plays.
    void SetClip(AudioClipPtr clip);
    void SetLoop(bool loop);
    double Volume() const { return _volume; }
    void SetVolume(double volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    // Resumes a paused clip; otherwise starts from the beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    double Time() const;

private:
    enum class State { Stopped, Playing, Paused };
    double Elapsed() const;
    void UpdateVoice();

    AudioClipPtr _clip;
    std::shared_ptr<AudioVoice> _voice;
    State _state = State::Stopped;
    Clock::Time _startedAt{};
    double _pausedAt = 0;
    double _volume = 1;
    bool _loop = false;
    bool _muted = false;
};

namespace Audio {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;

// Every source that is playing now, muted or not.
std::vector<const AudioSource*> PlayingSources();
// Hears the mix as it goes to the sound card, on the sound thread. None stops listening.
void ListenToOutput(std::function<void(std::span<const qint16>)> listener);
void Shutdown();

} // namespace Audio
