/*
 * Plays sounds, videos and pictures through the platform classes and checks what comes out: peaks
 * of the audio mix, pixels of a screen grab, signals and log lines. Good media come from the
 * source tree, damaged ones are written to temporary paths. Results arrive later than the call
 * that asks for them, so the tests settle, advance the clock or wait for a condition before they
 * look. The fixture's loudness is written by the output listener and read by the sound test.
 */
#include "platform/Audio.h"
#include "platform/Picture.h"
#include "platform/VideoPlayer.h"
#include "support/AppTest.h"

#include <QSignalSpy>

#include <atomic>

namespace {

QString MediaFile(const QString& name)
{
    return SourcePath("tests/support/media/" + name);
}

class MediaTest : public AppTest
{
protected:
    // The listener captures the fixture, so an empty one replaces it before loudness goes away.
    ~MediaTest() override { Audio::ListenToOutput({}); }

    static AudioClipPtr LoadClip(const QString& path)
    {
        // The callback writes to this local by reference, so Settle must deliver it before the
        // return. A file that fails to load leaves it null.
        AudioClipPtr loaded;
        AudioClip::Load(path, [&](const AudioClipPtr& clip, const QString&) { loaded = clip; });
        Settle();
        return loaded;
    }

    static QColor CentreColor() { return Grab().pixelColor(640, 360); }

    std::atomic<int> loudness = 0;
};

TEST_F(MediaTest, EverySoundFormatIsHeardInTheMix)
{
    Audio::ListenToOutput([this](std::span<const qint16> mix) { loudness = std::ranges::max(mix); });
    for (const char* name : {"tone.ogg", "tone.wav", "tone.mp3", "tone.aiff", "tone.mod"}) {
        SCOPED_TRACE(name);
        AudioSource source;
        source.SetClip(LoadClip(MediaFile(name)));
        ASSERT_TRUE(source.Clip());
        source.SetLoop(true);
        source.Play();
        EXPECT_TRUE(WaitUntil([&] { return loudness > 1000; }));
        source.SetMuted(true);
        // Waiting for silence keeps this format's sound from passing the next format's loudness
        // check.
        EXPECT_TRUE(WaitUntil([&] { return loudness == 0; }));
    }
    WriteFile(TempPath("text.ogg"), "not a sound");
    EXPECT_FALSE(LoadClip(TempPath("text.ogg")));
}

TEST_F(MediaTest, ASourcePausesResumesAndEndsByTheClock)
{
    AudioSource source;
    source.SetClip(LoadClip(MediaFile("tone.wav")));
    source.Play();
    Advance(0.2s);
    source.Pause();
    Advance(5s);
    source.Play();
    // The 5 s spent paused do not count. The clip then plays on to 0.29 s, where it still runs,
    // and to 0.31 s, where it has ended.
    EXPECT_NEAR(source.Time(), 0.2, 1e-6);
    Advance(0.09s);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.02s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MediaTest, AVideoPreparesSeeksPlaysAndEnds)
{
    auto* player = Show<VideoPlayer>("VideoPlayer { anchors.fill: parent }");
    const QSignalSpy ended(player, &VideoPlayer::endReached);
    player->SetUrl("file://" + MediaFile("red-blue-1s.mp4"));
    player->Prepare();
    ASSERT_TRUE(WaitUntil([&] { return player->IsPrepared(); }));
    EXPECT_NEAR(player->Length(), 1, 0.1);
    EXPECT_NEAR(player->FrameCount(), 30, 2);
    EXPECT_FALSE(player->IsPlaying());
    // A prepared video shows its first frame without being played.
    EXPECT_TRUE(WaitUntil([] { return CentreColor().red() > 200; }));

    player->SetTime(0.7);
    EXPECT_TRUE(WaitUntil([] { return CentreColor().blue() > 200; }));
    player->Play();
    ASSERT_TRUE(WaitUntil([&] { return ended.size() == 1; }));
    EXPECT_FALSE(player->IsPlaying());
    // The last frame stays on screen after the end, and the next Play starts again from 0.
    EXPECT_GT(CentreColor().blue(), 200);

    player->Play();
    EXPECT_EQ(player->Time(), 0);
    player->SetTime(player->Length());
    EXPECT_TRUE(WaitUntil([&] { return ended.size() == 2; }));
}

TEST_F(MediaTest, ABrokenVideoIsReportedAndAnAbandonedOneIsNot)
{
    auto* player = Show<VideoPlayer>("VideoPlayer { anchors.fill: parent }");
    QSignalSpy failed(player, &VideoPlayer::failed);
    const QSignalSpy prepared(player, &VideoPlayer::prepared);
    WriteFile(TempPath("cut.mp4"), ReadFile(MediaFile("red-blue-1s.mp4")).left(300));
    // A playlist under a video's name has to fail, although the file it points to is a good video.
    WriteFile(TempPath("list.mp4"), "#EXTM3U\n" + MediaFile("green-25s.mp4").toUtf8() + "\n");
    for (const char* name : {"cut.mp4", "list.mp4", "missing.mp4"}) {
        player->SetUrl(TempPath(name));
        player->Play();
        EXPECT_TRUE(WaitUntil([&] { return failed.size() == 1; })) << name;
        failed.clear();
    }
    EXPECT_TRUE(prepared.isEmpty());

    // Each address replaces the one before without a wait, so the even good ones and the odd cut
    // ones are all abandoned. Only the last video may send a signal, hence one prepared and no
    // failed.
    for (int i = 0; i < 20; ++i) {
        player->SetUrl(i % 2 ? TempPath("cut.mp4") : MediaFile("red-blue-1s.mp4"));
        player->Play();
    }
    player->SetUrl(MediaFile("green-25s.mp4"));
    player->Play();
    ASSERT_TRUE(WaitUntil([&] { return player->IsPlaying(); }));
    EXPECT_NEAR(player->Length(), 25, 0.3);
    EXPECT_EQ(prepared.size(), 1);
    EXPECT_TRUE(failed.isEmpty());
}

TEST_F(MediaTest, APictureHoldsPixelsOnlyWhileItIsShownOrPreloaded)
{
    WritePicture(TempPath("green.jpg"), {4000, 3000}, Qt::green);
    auto* picture = Show<Picture>("Picture { anchors.fill: parent; visible: false }");
    picture->SetSprite(Sprite::FromFile(TempPath("green.jpg")));
    EXPECT_EQ(picture->GetSprite()->Size(), QSize(4000, 3000));
    Settle();
    // The size is known already, but a hidden picture holds no pixels.
    EXPECT_FALSE(picture->IsDecoded());

    picture->SetPreload(true);
    Settle();
    EXPECT_TRUE(picture->IsDecoded());
    picture->SetPreload(false);
    picture->SetActive(true);
    EXPECT_GT(CentreColor().green(), 240);
    // A picture of 4000 by 3000 fits a window of 1280 by 720 as 960 by 720. That leaves bars 160
    // wide at the sides, and x = 100 lies in the left one.
    EXPECT_EQ(Grab().pixelColor(100, 360), QColor(Qt::black));

    picture->SetActive(false);
    Settle();
    EXPECT_FALSE(picture->IsDecoded());
}

TEST_F(MediaTest, ADamagedPictureShowsNothingAndIsLogged)
{
    // The content decides, not the file name: a drawing named as a PNG gives no sprite.
    WriteFile(TempPath("drawing.png"), "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'/>");
    EXPECT_FALSE(Sprite::FromFile(TempPath("drawing.png")));

    WritePicture(TempPath("cut.png"), {900, 900});
    QFile::resize(TempPath("cut.png"), 200);
    Show<Picture>("Picture { anchors.fill: parent }")->SetSprite(Sprite::FromFile(TempPath("cut.png")));
    EXPECT_EQ(CentreColor(), QColor(Qt::black));
    EXPECT_EQ(Logged("Cannot decode the picture"), 1);
}

} // namespace
