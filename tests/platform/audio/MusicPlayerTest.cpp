// Real playback of MP3 and MIDI files into SDL's disk output, and clean errors for bad files.
#include "platform/audio/MusicPlayer.h"
#include "DiskCapture.h"
#include "SoundFiles.h"
#include "platform/audio/AudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace mironea::audio {
namespace {

using test::DiskCapture;
using test::Rms;
using test::TempFolder;

constexpr double AudibleRms = 300; // of 32767; silence is 0

// The members are ordered as in EffectChannelsTest, so the disk capture is in place before the
// device opens.
class MusicPlayerTest : public testing::Test {
protected:
    TempFolder folder;
    DiskCapture capture{folder / "output.raw"};
    AudioDevice device;
    MusicPlayer player{device};

    void SetUp() override
    {
        // SamplesAfter and Rms read the file as signed 16-bit stereo, so the device must have
        // exactly that format before any level is measured.
        ASSERT_TRUE(device.IsOpen());
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
    }

    // This measures the second of output that follows the file's current end, so earlier output
    // does not count.
    double RmsOfNextSecond() { return Rms(capture.SamplesAfter(capture.BytesWritten(), 1.0)); }
};

TEST_F(MusicPlayerTest, PlaysAMidiFileAudibly)
{
    auto path = folder / "note.mid";
    test::WriteMidiNote(path);
    std::string error;
    ASSERT_TRUE(player.Open(path.string(), &error)) << error;
    // Opening alone must leave the output at an RMS below 1, that is, effectively silent.
    EXPECT_LT(RmsOfNextSecond(), 1.0) << "nothing plays before Play";

    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_GT(RmsOfNextSecond(), AudibleRms);
}

TEST_F(MusicPlayerTest, PlaysAnMp3AudiblyAndKnowsItsWholeSeconds)
{
    auto wav = folder / "tone.wav";
    auto mp3 = folder / "tone.mp3";
    test::WriteSineWav(wav, 2.5, 440);
    // The external lame encoder turns the WAV into an MP3. Both paths are single-quoted for the
    // shell, and the test fails if lame is missing.
    std::string command = "lame --quiet '" + wav.string() + "' '" + mp3.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "lame is needed to make the MP3";

    std::string error;
    ASSERT_TRUE(player.Open(mp3.string(), &error)) << error;
    // The sine lasts 2.5 seconds, and PlaySeconds reports whole seconds, so the expected value is
    // 2.
    EXPECT_EQ(player.PlaySeconds(), 2);
    player.Play();
    EXPECT_GT(RmsOfNextSecond(), AudibleRms);

    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // Play after Stop starts the same file again without a new Open. After Close, nothing plays
    // and the length falls back to 0.
    player.Play();
    EXPECT_TRUE(player.IsPlaying()) << "a stopped file plays again";
    player.Close();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.PlaySeconds(), 0);
}

struct BadFile {
    const char* name;
    std::string bytes;
    bool exists;
};

void PrintTo(const BadFile& c, std::ostream* os)
{
    *os << c.name;
}

class MusicPlayerBadFileTest : public MusicPlayerTest, public testing::WithParamInterface<BadFile> { };

TEST_P(MusicPlayerBadFileTest, GivesACleanErrorNamingTheFile)
{
    auto path = folder / GetParam().name;
    if (GetParam().exists)
        test::WriteBytes(path, GetParam().bytes);
    std::string error;
    EXPECT_FALSE(player.Open(path.string(), &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    // After a failed Open the player holds nothing. The length is 0 and Play does not start
    // playback.
    EXPECT_EQ(player.PlaySeconds(), 0);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
}

// cut.mid keeps its embedded zero bytes through its explicit length of 9: a MIDI header chunk cut
// short. The other rows cover a missing file, an empty file and plain text under music extensions.
INSTANTIATE_TEST_SUITE_P(Files, MusicPlayerBadFileTest,
    testing::Values(BadFile{"missing.mp3", "", false}, BadFile{"empty.mp3", "", true},
        BadFile{"text.mp3", "this is not music at all\n", true},
        BadFile{"cut.mid", std::string("MThd\0\0\0\x06\0", 9), true}, BadFile{"text.mid", "MIDI? no.\n", true}),
    [](const auto& testCase) {
        std::string name = testCase.param.name;
        // Test names may not contain '.', so the first dot becomes '_'. For example, "missing.mp3"
        // becomes "missing_mp3".
        return name.replace(name.find('.'), 1, "_");
    });

} // namespace
} // namespace mironea::audio
