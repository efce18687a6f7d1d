/*
 * Decodes sound files on background threads and mixes the playing ones by hand on the sound
 * thread. Play hands the output an AudioVoice that it shares with the source; from then on the
 * source changes only the voice's settings, under the output's mutex, while the sound thread moves
 * its position and gain and removes it when it is over. Play state and time come from the app's
 * clock and are never read back from the voice.
 */
#include "platform/Audio.h"

#include "platform/Background.h"
#include "platform/Log.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <mutex>

// What the sound thread knows of one playing clip. Guarded by the output's mutex.
struct AudioVoice
{
    // Keeps the samples alive while the voice fades, even if the source has gone or taken another
    // clip.
    AudioClipPtr clip;
    // Counts single samples, not frames: one stereo frame moves it by 2.
    size_t position = 0;
    // The gain glides to its target, since a jump would click. A voice that ends glides to silence first.
    float gain = 0;
    float targetGain = 0;
    bool loop = false;
    bool paused = false;
    // Never cleared once set. The sound thread drops the voice when its gain reaches 0, or sooner
    // if the clip runs out.
    bool ending = false;
};

namespace {

constexpr int OutputFrames = 1024;
// The gain moves once per sample of each channel, so a full glide takes 0.005 * 44100 * 2 = 441
// steps, which is 5 ms.
constexpr float GainStep = 1.0F / (0.005F * Audio::SampleRate * Audio::Channels);

// SDL2_mixer holds its device's lock for as long as it decodes a file, a third of a second for a song. So it only
// decodes here, and the voices are mixed for a second device that decoding cannot stall.
class AudioOutput
{
public:
    // Guards the voices, their fields and the listener. It is not recursive, so a thread that
    // holds it must not call UpdateVoice, Stop or ListenToOutput.
    std::mutex mutex;
    std::vector<std::shared_ptr<AudioVoice>> voices;
    std::function<void(std::span<const qint16>)> listener;

    // Opening a sound server can take a while, so the first decoding does it, off the main thread.
    std::shared_ptr<Mix_Chunk> Decode(const QString& path, QString& error)
    {
        const std::lock_guard oneAtATime(_decoding);
        // The flag is set whether or not a device opens, so opening is tried once until Close
        // resets it.
        if (!std::exchange(_opened, true))
            Open();
        // SDL2_mixer converts the file to the format it was opened with, which is why the result
        // can be read as 16-bit stereo at 44100 Hz.
        Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
        if (!chunk)
            error = QString::fromUtf8(SDL_GetError());
        // Freeing through SDL2_mixer would wait for its lock.
        return {chunk, [](Mix_Chunk* done) {
                    // A shared_ptr runs its deleter for a null pointer as well, as after a failed
                    // decoding.
                    if (done)
                        SDL_free(done->abuf);
                    SDL_free(done);
                }};
    }

    void Close()
    {
        const std::lock_guard oneAtATime(_decoding);
        if (!std::exchange(_opened, false))
            return;
        // Closing waits for a running callback, and that callback takes `mutex`, so it must not be
        // held here.
        if (_device)
            SDL_CloseAudioDevice(std::exchange(_device, 0));
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
        // Both ways into Mix have ended by now, so the sound thread no longer reads the list.
        voices.clear();
    }

private:
    static bool OpenMixer()
    {
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0
            && Mix_OpenAudioDevice(Audio::SampleRate, AUDIO_S16SYS, Audio::Channels, 4 * OutputFrames, nullptr, 0) == 0;
    }

    void Open()
    {
        // SDL reads these hints while it starts up, so they come first.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "ZOR");
        if (!OpenMixer()) {
            Log::Warning(QString("No sound output, staying silent: %1").arg(QString::fromUtf8(SDL_GetError())));
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            // Decoding needs an open mixer even without a sound card. The subsystem is shut down
            // first so that the next start picks the dummy driver, and the override outranks a
            // driver set in the environment.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            OpenMixer();
        }
        // Without captures the lambda converts to a plain C callback, which fits both the device
        // and the music hook. Its size is in bytes: 1024 stereo frames are 4096 bytes, or 2048
        // samples.
        const auto fill = [](void* self, Uint8* stream, int bytes) {
            static_cast<AudioOutput*>(self)->Mix({reinterpret_cast<qint16*>(stream), bytes / sizeof(qint16)});
        };
        SDL_AudioSpec format{};
        format.freq = Audio::SampleRate;
        format.format = AUDIO_S16SYS;
        format.channels = Audio::Channels;
        format.samples = OutputFrames;
        format.callback = fill;
        format.userdata = this;
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        // SDL opens a device paused.
        if (_device)
            SDL_PauseAudioDevice(_device, 0);
        else // The card takes one client only.
            Mix_HookMusic(fill, this);
    }

    void Mix(std::span<qint16> out)
    {
        const std::lock_guard lock(mutex);
        // Voices add up as floats and are clamped only at the end: 30000 + 10000 becomes 32767
        // instead of wrapping round to a negative value.
        _sum.assign(out.size(), 0);
        std::erase_if(voices, [this](const auto& voice) { return !AddVoice(*voice); });
        std::ranges::transform(_sum, out.begin(), [](float sum) { return qint16(std::clamp(sum, -32768.F, 32767.F)); });
        // Called with the mutex held, so a slow listener holds up both the sound and the sources.
        if (listener)
            listener(out);
    }

    // False when the voice is over.
    bool AddVoice(AudioVoice& voice)
    {
        const std::span<const qint16> samples = voice.clip->Samples();
        const bool resting = voice.paused || voice.ending;
        const float target = resting ? 0 : voice.targetGain;
        for (size_t frame = 0; frame < _sum.size(); frame += Audio::Channels) {
            // A paused voice is kept once silent, with its position standing still; an ending one
            // is given up.
            if (resting && voice.gain == 0)
                return !voice.ending;
            // After going back to 0 there is no second check. A loop relies on the clip having at
            // least one whole frame, which AudioClip::Load ensures.
            if (voice.position + Audio::Channels > samples.size()) {
                if (!voice.loop)
                    return false;
                voice.position = 0;
            }
            for (int channel = 0; channel < Audio::Channels; ++channel) {
                // Within one step of the target the clamp adds the exact difference, so a fading
                // gain does reach 0 and the test above can hold.
                voice.gain += std::clamp(target - voice.gain, -GainStep, GainStep);
                _sum[frame + channel] += float(samples[voice.position++]) * voice.gain;
            }
        }
        return true;
    }

    // Separate from `mutex`, so that a long decoding does not hold up Mix.
    std::mutex _decoding;
    std::vector<float> _sum;
    SDL_AudioDeviceID _device = 0;
    bool _opened = false;
};

AudioOutput& Output()
{
    static AudioOutput output;
    return output;
}

// Kept up by the constructor and destructor of AudioSource, with no lock of its own.
std::vector<const AudioSource*> allSources;

} // namespace

void AudioClip::Load(const QString& path, std::function<void(AudioClipPtr, QString)> onDone)
{
    using Outcome = std::pair<AudioClipPtr, QString>;
    Background::Compute<Outcome>(
        [path]() -> Outcome {
            // This reason stands when decoding works but yields less than one frame, 4 bytes;
            // Decode overwrites it when it fails.
            QString error = "The sound file is empty.";
            const auto chunk = Output().Decode(path, error);
            if (!chunk || chunk->alen < Audio::Channels * sizeof(qint16))
                return {nullptr, error};
            const std::span samples(reinterpret_cast<const qint16*>(chunk->abuf), chunk->alen / sizeof(qint16));
            // The samples point into the chunk, so the clip takes a share in it.
            return {std::make_shared<AudioClip>(path, samples, chunk), {}};
        },
        [onDone = std::move(onDone)](const Outcome& outcome) { onDone(outcome.first, outcome.second); });
}

AudioClip::AudioClip(QString path, std::span<const qint16> samples, std::shared_ptr<void> storage)
    : _path(std::move(path))
    , _samples(samples)
    , _storage(std::move(storage))
{
}

double AudioClip::Length() const
{
    // 882000 samples / 2 channels / 44100 = 10 seconds.
    return double(_samples.size()) / Audio::Channels / Audio::SampleRate;
}

AudioSource::AudioSource()
{
    allSources.push_back(this);
}

AudioSource::~AudioSource()
{
    Stop();
    std::erase(allSources, this);
}

void AudioSource::SetClip(AudioClipPtr clip)
{
    if (clip == _clip)
        return;
    // Stopping first keeps the rule that a playing source has a clip, which IsPlaying relies on.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop)
{
    _loop = loop;
    UpdateVoice();
}

void AudioSource::SetVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    UpdateVoice();
}

void AudioSource::SetMuted(bool muted)
{
    _muted = muted;
    UpdateVoice();
}

void AudioSource::Play()
{
    if (!_clip)
        return;
    if (_state != State::Paused) {
        Stop();
        // The gain starts at full volume, so the clip's opening is not faded in.
        _voice = std::make_shared<AudioVoice>(AudioVoice{.clip = _clip, .gain = _muted ? 0 : float(_volume)});
        // Sets the target and loop before the sound thread can see the voice, and before the lock
        // below, which UpdateVoice takes itself.
        UpdateVoice();
        const std::lock_guard lock(Output().mutex);
        Output().voices.push_back(_voice);
    }
    // Resuming at 3 s sets the start 3 s back, so Elapsed carries on from 3. After Stop the offset
    // is 0.
    _startedAt = Clock::Now() - Clock::FromSeconds(_pausedAt);
    _state = State::Playing;
    UpdateVoice();
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    // Must come before the state changes, since Time gives back the old _pausedAt once paused.
    _pausedAt = Time();
    _state = State::Paused;
    UpdateVoice();
}

void AudioSource::Stop()
{
    _state = State::Stopped;
    _pausedAt = 0;
    if (const auto voice = std::exchange(_voice, nullptr)) {
        const std::lock_guard lock(Output().mutex);
        // The voice stays in the output's list and fades there, while Play can already add a new
        // one beside it.
        voice->ending = true;
    }
}

bool AudioSource::IsPlaying() const
{
    // Nothing resets the state when a clip runs out; the clock alone tells, and the next Play
    // starts over.
    return _state == State::Playing && (_loop || Elapsed() < _clip->Length());
}

double AudioSource::Time() const
{
    if (_state == State::Paused)
        return _pausedAt;
    // Elapsed runs on through loops: 25 s into a looping 10 s clip gives 5.
    return IsPlaying() ? std::fmod(Elapsed(), _clip->Length()) : 0;
}

double AudioSource::Elapsed() const
{
    return Clock::ToSeconds(Clock::Now() - _startedAt);
}

void AudioSource::UpdateVoice()
{
    if (!_voice)
        return;
    const std::lock_guard lock(Output().mutex);
    _voice->targetGain = _muted ? 0 : float(_volume);
    _voice->loop = _loop;
    _voice->paused = _state == State::Paused;
}

std::vector<const AudioSource*> Audio::PlayingSources()
{
    std::vector<const AudioSource*> playing = allSources;
    std::erase_if(playing, [](const AudioSource* source) { return !source->IsPlaying(); });
    return playing;
}

void Audio::ListenToOutput(std::function<void(std::span<const qint16>)> listener)
{
    // Mix calls the listener under this mutex, so the old one is no longer running once this
    // returns.
    const std::lock_guard lock(Output().mutex);
    Output().listener = std::move(listener);
}

void Audio::Shutdown()
{
    Output().Close();
}
