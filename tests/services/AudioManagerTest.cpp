/*
 * Checks background music, sound effects and numbered music channels by moving time forward and
 * asking which sounds are playing. Clips load asynchronously, so a test lets loading settle or
 * time pass before it looks.
 */
#include "services/AudioManager.h"
#include "services/AppManager.h"
#include "support/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public AppTest
{
protected:
    static AudioManager& Sound() { return *AudioManager::Instance; }

    // Settle() has to come before Result(), as the load is still under way when Load() returns.
    static AudioClipPtr Clip(const QString& key)
    {
        const auto clip = Assets::Load<AudioClip>(key);
        Settle();
        return clip.Result();
    }

    // Each lasts 0.3 s.
    static void InstallTwoTracks()
    {
        // Added without shuffling, so tone.wav plays first and tone.aiff follows.
        for (const QString name : {"tone.wav", "tone.aiff"})
            AppManager::Instance->AddBackgroundAudioClip(SourcePath("tests/support/media/" + name));
    }
};

TEST_F(AudioManagerTest, MusicPausesResumesAndGoesOnToTheNextTrack)
{
    InstallTwoTracks();
    Sound().PlayBackgroundSound();
    Advance(0.2s);
    Sound().PauseBackgroundSound();
    Advance(5s);
    EXPECT_THAT(PlayingSounds(), IsEmpty());
    // The pause does not use up the track: 0.2 s before it and 0.05 s after leave the 0.3 s track
    // playing, and another 0.1 s brings the next one.
    Sound().ResumeBackgroundMusic();
    Advance(0.05s);
    EXPECT_THAT(PlayingSounds(), ElementsAre("tone.wav"));
    Advance(0.1s);
    EXPECT_THAT(PlayingSounds(), ElementsAre("tone.aiff"));

    // The stopped track's end must not cut the forced one short.
    Advance(0.2s);
    // About 0.05 s of tone.aiff are left here, so its end falls within the 0.25 s that follow.
    Sound().ForcePlayBackgroundSound();
    Advance(0.25s);
    EXPECT_THAT(PlayingSounds(), ElementsAre("tone.wav"));
}

TEST_F(AudioManagerTest, ATrackStillLoadingObeysStopAndPause)
{
    Sound().PlayBackgroundSound();
    Sound().StopBackgroundSound();
    Advance(1s);
    Sound().PlayBackgroundSound();
    Sound().PauseBackgroundSound();
    Advance(1s);
    EXPECT_THAT(PlayingSounds(), IsEmpty());
    Sound().ResumeBackgroundMusic();
    Advance(1s);
    // Exactly one tune: the load that was stopped must not start a second one beside the resumed
    // track.
    EXPECT_EQ(PlayingSounds().filter("music/tune-").size(), 1);
}

TEST_F(AudioManagerTest, EffectsCutEachOtherOffAndSettingsSurviveARestart)
{
    const AudioClipPtr ding = Clip("sounds/ding");
    Sound().PlayTapSound();
    Sound().PlayEffectSound(ding);
    // A null clip is ignored and does not cut off the ding.
    Sound().PlayEffectSound(nullptr);
    EXPECT_THAT(PlayingSounds(), ElementsAre("sounds/ding"));

    Sound().SetActionEnabled(false);
    Sound().SetBackgroundEnabled(false);
    // The flag decides whether the volume outlasts a restart: 0.4 is kept, while 1.7 is limited to
    // 1 and forgotten.
    Sound().SetBackgroundVolume(0.4, true);
    Sound().SetBackgroundVolume(1.7, false);
    EXPECT_EQ(Sound().GetBackgroundVolume(), 1);
    RestartApp();
    Sound().PlayTapSound();
    Sound().PlayBackgroundSound();
    Sound().PlayIntroGameSound();
    // Channels do not obey the two switches, so the ding is the only sound left.
    Sound().PlayMusicChannel(ding, 0);
    Settle();
    EXPECT_THAT(PlayingSounds(), ElementsAre("sounds/ding"));
    EXPECT_EQ(Sound().GetBackgroundVolume(), 0.4);
}

TEST_F(AudioManagerTest, ChannelsKeepTheirVolumeAndMute)
{
    const AudioClipPtr ding = Clip("sounds/ding");
    const AudioClipPtr trumpet = Clip("sounds/trumpet");
    Sound().PlayMusicChannel(ding, 0);
    Sound().PlayMusicChannel(ding, 1);
    Sound().TurnVolumeMusicChannel(1, false);
    // Channel 1 was turned off and keeps volume 1, while channel 0 takes 0.2. Channel 5 has played
    // nothing and is passed over.
    Sound().SetVolumeMusicChannels({0, 1, 5}, 0.2);
    Advance(0.5s);
    EXPECT_EQ(Sound().MusicChannel(1)->Volume(), 1);

    Sound().PlayMusicChannel(trumpet, 0);
    // The same clip on the same channel plays on from 0.5 s and is unmuted; a new clip on channel
    // 0 starts at 0 and keeps the volume.
    Sound().PlayMusicChannel(ding, 1);
    EXPECT_EQ(Sound().MusicChannel(0)->Time(), 0);
    EXPECT_EQ(Sound().MusicChannel(0)->Volume(), 0.2);
    EXPECT_EQ(Sound().MusicChannel(1)->Time(), 0.5);
    EXPECT_FALSE(Sound().MusicChannel(1)->IsMuted());
    Sound().DestroyAllMusicChannels();
    EXPECT_THAT(PlayingSounds(), IsEmpty());
}

} // namespace
