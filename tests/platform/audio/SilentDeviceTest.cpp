// Without an audio device: one notice on standard error, files still checked, playing is a no-op.
#include "SoundFiles.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/EffectChannels.h"
#include "platform/audio/MusicPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace mironea::audio {
namespace {

TEST(SilentDeviceTest, RunsSilentlyButStillChecksEffectFiles)
{
    // An unknown driver name makes opening the audio device fail, which is the case this test
    // needs.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::TempFolder folder;
    auto good = folder / "MojiIdo.wav";
    auto bad = folder / "broken.wav";
    test::WriteSineWav(good, 0.1, 440);
    // These bytes are the start of a WAV header that is not a valid file, so Load must reject it
    // even without a device.
    test::WriteBytes(bad, "RIFF....WAVE");
    test::WriteMidiNote(folder / "note.mid");

    testing::internal::CaptureStderr();
    AudioDevice device;
    AudioDevice second;
    // Both devices are built while stderr is captured. Equal first and last positions of the
    // notice prove it was printed only once for the two.
    std::string notices = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(second.IsOpen());
    EXPECT_NE(notices.find("no audio device"), std::string::npos) << notices;
    EXPECT_EQ(notices.find("no audio device"), notices.rfind("no audio device")) << "said once";

    EffectChannels effects(device);
    std::string error;
    // Even without a device, Load still checks the file: the valid WAV loads, while the broken and
    // missing ones fail and name their path. Restart on the loaded channel plays nothing.
    EXPECT_TRUE(effects.Load(0, good.string(), &error)) << error;
    EXPECT_FALSE(effects.Load(1, bad.string(), &error));
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    EXPECT_FALSE(effects.Load(1, (folder / "missing.wav").string(), &error));
    effects.Restart(0);

    MusicPlayer player(device);
    // Open still succeeds for a valid MIDI file. Play does nothing, and the length stays 0.
    EXPECT_TRUE(player.Open((folder / "note.mid").string(), &error));
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.PlaySeconds(), 0);
}

} // namespace
} // namespace mironea::audio
