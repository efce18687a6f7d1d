/*
 * Checks how pictures and sounds are loaded from files, both by the immediate call and by the
 * loader objects, which start on construction and are read after Settle.
 */
#include "net/AssetUtil.h"

#include "support/AppTest.h"

using AssetUtilTest = AppTest;

TEST_F(AssetUtilTest, OnlyTheImmediateLoadCutsTheBorder)
{
    // Holds a space, a letter beyond ASCII, # and %, which would break a path that is turned into
    // a URL without escaping.
    const QString path = TempPath("ảnh #1 100%.png");
    WritePicture(path, {100, 60});
    // One pixel is gone on each side: 100 x 60 becomes 98 x 58. The loader below keeps the full
    // size.
    EXPECT_EQ(AssetUtil::LoadSpriteFromFile(path)->Size(), QSize(98, 58));
    const AssetUtil::SpriteLoader loader(path);
    Settle();
    ASSERT_TRUE(loader.IsDone && !loader.Result.Error);
    EXPECT_EQ(loader.Sprite()->Size(), QSize(100, 60));
}

TEST_F(AssetUtilTest, SoundsGoByTheirExtensionInAnyCase)
{
    // The same sound under three names, so that only the name can make the difference. The last
    // one is "mp3" without a dot, which is no extension.
    const QByteArray tone = ReadFile(SourcePath("tests/support/media/tone.mp3"));
    for (const QString name : {"tone.MP3", "tone.flac", "mp3"}) {
        WriteFile(TempPath(name), tone);
        const AssetUtil::AudioClipLoader loader(TempPath(name));
        Settle();
        EXPECT_EQ(loader.AudioClip() != nullptr, name == "tone.MP3");
        EXPECT_EQ(loader.Result.Message, name == "tone.MP3" ? "" : "Unsupported audio format.");
    }
}

TEST_F(AssetUtilTest, MissingAndBrokenFilesEndInAnError)
{
    WriteFile(TempPath("broken.ogg"), "neither sound nor picture");
    for (const QString& path : {TempPath("missing.ogg"), TempPath("broken.ogg")}) {
        const AssetUtil::SpriteLoader picture(path);
        const AssetUtil::AudioClipLoader sound(path);
        Settle();
        EXPECT_TRUE(picture.IsDone && picture.Result.Error && !picture.Sprite());
        EXPECT_TRUE(sound.IsDone && sound.Result.Error && !sound.AudioClip());
        EXPECT_FALSE(AssetUtil::LoadSpriteFromFile(path));
    }
}
