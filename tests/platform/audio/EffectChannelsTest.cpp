// Effect channels: a loaded WAV restarts audibly; files that cannot be loaded are named.
#include "platform/audio/EffectChannels.h"
#include "DiskCapture.h"
#include "SoundFiles.h"
#include "platform/audio/AudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace mironea::audio {
namespace {

using test::TempFolder;

// Members are built in declaration order. The folder exists first, then the capture sets SDL's
// environment, then the device opens with the disk driver, and the effects use that device.
class EffectChannelsTest : public testing::Test {
protected:
    TempFolder folder;
    test::DiskCapture capture{folder / "output.raw"};
    AudioDevice device;
    EffectChannels effects{device};
};

TEST_F(EffectChannelsTest, RestartPlaysTheChannelsSoundAudibly)
{
    ASSERT_TRUE(device.IsOpen());
    auto wav = folder / "shutudai.wav";
    test::WriteSineWav(wav, 0.8, 660);
    std::string error;
    ASSERT_TRUE(effects.Load(1, wav.string(), &error)) << error;
    // Load only prepares channel 1. Mix_Playing shows it silent until Restart.
    EXPECT_EQ(Mix_Playing(1), 0) << "loading alone plays nothing";

    effects.Restart(1);
    EXPECT_EQ(Mix_Playing(1), 1);
    // Restarting a channel that is already playing leaves it playing from the start, and no other
    // channel is started.
    effects.Restart(1);
    EXPECT_EQ(Mix_Playing(1), 1) << "a restart while playing plays again";
    EXPECT_EQ(Mix_Playing(0), 0) << "other channels stay quiet";
    // Half a second of output written after this moment must have an RMS above 300 out of 32767.
    EXPECT_GT(test::Rms(capture.SamplesAfter(capture.BytesWritten(), 0.5)), 300);
}

TEST_F(EffectChannelsTest, RestartOfAnEmptyOrUnknownChannelDoesNothing)
{
    // Channel 0 has nothing loaded. -1 and MixingChannels are not channel numbers that Restart
    // plays. Mix_Playing(-1) counts every channel, so 0 means all of them are silent.
    effects.Restart(0);
    effects.Restart(-1);
    effects.Restart(AudioDevice::MixingChannels);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// When exists is false, no file is written and Load meets a missing path.
struct BadEffect {
    const char* name;
    int channel;
    std::string bytes;
    bool exists;
};

void PrintTo(const BadEffect& c, std::ostream* os)
{
    *os << c.name;
}

class EffectChannelsBadFileTest : public EffectChannelsTest, public testing::WithParamInterface<BadEffect> { };

TEST_P(EffectChannelsBadFileTest, LoadFailsNamingTheFile)
{
    auto path = folder / GetParam().name;
    if (GetParam().exists)
        test::WriteBytes(path, GetParam().bytes);
    std::string error;
    EXPECT_FALSE(effects.Load(GetParam().channel, path.string(), &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
}

// cut_header is given an explicit length of 16 so that its embedded zero bytes are kept. It is a
// RIFF/WAVE header that stops right after "fmt ". The channel rows use no file, and the error must
// still contain the path.
INSTANTIATE_TEST_SUITE_P(Files, EffectChannelsBadFileTest,
    testing::Values(BadEffect{"missing", 0, "", false}, BadEffect{"text", 0, "not a sound\n", true},
        BadEffect{"cut_header", 1, std::string("RIFF\x24\0\0\0WAVEfmt ", 16), true},
        BadEffect{"channel_minus_one", -1, "", false}, BadEffect{"channel_eight", 8, "", false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace mironea::audio
