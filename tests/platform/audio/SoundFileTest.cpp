// Sound files are opened by us for the mixer: a missing file and one that is not a regular file are
// named in our own words (never the mixer's "NULL src"), without waiting on a FIFO.
#include "SoundFiles.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/EffectChannels.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace mironea::audio {
namespace {

TEST(SoundFileTest, MissingAndOddFilesAreNamedWithTheCause)
{
    test::TempFolder folder;
    const auto fifo = folder / "MojiIdo.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string cause;
    };
    const Case cases[] = {
        {(folder / "missing.wav").string(), ": missing or unreadable"},
        {fifo.string(), ": not a regular file"},
        {"/dev/zero", ": not a regular file"},
        {(folder / "").string(), ": not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(OpenSoundFile(c.path, &error), nullptr);
        EXPECT_EQ(error, c.path + c.cause);
    }
}

TEST(SoundFileTest, TheLoadersSayWhatOpenSoundFileSays)
{
    test::TempFolder folder;
    const auto fifo = folder / "song.mp3";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string missing = (folder / "shutudai.wav").string();

    AudioDevice device; // open or not, the file is opened by us first
    EffectChannels effects(device);
    MusicPlayer player(device);
    std::string error;
    EXPECT_FALSE(effects.Load(0, missing, &error));
    EXPECT_EQ(error, missing + ": missing or unreadable");
    EXPECT_FALSE(effects.Load(0, fifo.string(), &error));
    EXPECT_EQ(error, fifo.string() + ": not a regular file");
    if (device.IsOpen()) {
        EXPECT_FALSE(player.Open(fifo.string(), &error));
        EXPECT_EQ(error, fifo.string() + ": not a regular file");
    }
}

TEST(SoundFileTest, ADeviceNotWantedStaysClosedWithoutANotice)
{
    testing::internal::CaptureStderr();
    AudioDevice device(false);
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace mironea::audio
