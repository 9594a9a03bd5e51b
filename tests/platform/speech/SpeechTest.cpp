// The Speech object: plays to the end on the speech channel, and stays silent without voice or device.
#include "platform/speech/Speech.h"
#include "platform/audio/AudioDevice.h"
#include "platform/speech/Levelling.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace mironea::speech {
namespace {

namespace fs = std::filesystem;

// The mixer is opened at this rate and channel count, and the disk-capture test turns captured
// byte counts into seconds with them. For example, 44100 × 2 channels × 2 bytes gives 176400 bytes
// per second.
constexpr int DeviceRate = 44100;
constexpr int DeviceChannels = 2;
const std::u16string Proverb = u"おに'に/かな'ぼー";

// Opens SDL_mixer on the given SDL audio driver for the length of a test.
class MixerSession {
public:
    // SDL_AUDIODRIVER is set before SDL_Init so SDL picks that driver. open_ is true only if init,
    // opening the mixer and allocating exactly 8 channels all succeed. The && stops at the first
    // step that fails.
    explicit MixerSession(const char* driver)
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        open_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(DeviceRate, AUDIO_S16SYS, DeviceChannels, 1024) == 0
            && Mix_AllocateChannels(8) == 8;
    }
    // SDL_Quit runs even when opening failed, so a failed session still undoes SDL_Init.
    ~MixerSession()
    {
        Close();
        SDL_Quit();
    }
    // Clearing open_ lets Close be called twice, once by the test and again by the destructor,
    // while closing the mixer only once.
    void Close()
    {
        if (open_)
            Mix_CloseAudio();
        open_ = false;
    }
    bool Open() const { return open_; }

private:
    bool open_ = false;
};

// The first and last sample louder than the noise floor, in seconds apart.
template <typename Sample> double AudibleSeconds(const std::vector<Sample>& samples, int channels, int rate)
{
    // Anything at or below 200 in absolute value counts as noise floor, not speech.
    auto loud = [](Sample sample) { return std::abs(static_cast<int>(sample)) > 200; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    if (first == samples.end())
        return 0;
    // rend() - last is one past the index of the last loud sample, and first - begin() is the
    // index of the first one. The interleaved span is divided by channels × rate. For example, in
    // stereo at 44100 with first at 10 and last at 88209: (88210 - 10) / 88200 = 1.0 s. If no
    // sample is loud, the result is 0.
    return static_cast<double>((samples.rend() - last) - (first - samples.begin())) / (channels * rate);
}

TEST(Speech, WithoutAnAudioDeviceSpeaksNothing)
{
    // No MixerSession is opened here, so Speech is created with no mixer running.
    const auto speech = Speech::Create();
    EXPECT_FALSE(speech->HasVoice());
    speech->Prepare({{Proverb}});
    speech->PlaySync({Proverb});
    EXPECT_FALSE(speech->IsPlaying());
}

TEST(Speech, WithoutTheVoiceSpeaksNothing)
{
    MixerSession mixer("dummy");
    ASSERT_TRUE(mixer.Open()) << Mix_GetError();
    // A voice path that does not exist leaves HasVoice false, and PlaySync must return without
    // using the speech channel.
    const auto speech = Speech::Create("/nonexistent/voice.htsvoice");
    EXPECT_FALSE(speech->HasVoice());
    speech->PlaySync({Proverb});
    EXPECT_FALSE(speech->IsPlaying());
    EXPECT_EQ(Mix_Playing(audio::AudioDevice::SpeechChannel), 0);
}

TEST(Speech, PlaysThePreparedProverbToItsLastSample)
{
    // The process id in the name keeps test processes that run at the same time from sharing one
    // capture file.
    const fs::path captured = fs::temp_directory_path() / ("mironea-speech-" + std::to_string(getpid()) + ".raw");
    // The SDL disk driver writes the mixed output to this file. It must be set before the mixer
    // opens.
    setenv("SDL_DISKAUDIOFILE", captured.c_str(), 1);
    unsetenv("SDL_DISKAUDIODELAY"); // the default paces the device in real time; 0 lets it race ahead
    MixerSession mixer("disk");
    ASSERT_TRUE(mixer.Open()) << Mix_GetError();
    const auto speech = Speech::Create();
    if (!speech->HasVoice())
        GTEST_SKIP() << "the HTS voice is not installed";
    // The proverb is synthesized and levelled directly as a mono 48000 Hz reference. This gives
    // the clip length and the audible span the played output is checked against.
    const std::vector<std::int16_t> clip = LevelledClip(Synthesizer().Speak(Proverb), 48000);
    const double clipSeconds = static_cast<double>(clip.size()) / 48000;
    const double spoken = AudibleSeconds(clip, 1, 48000);

    // The proverb is prepared together with another text, so the clip that plays comes from a
    // board of several.
    speech->Prepare({{u"さ'るも/き'から/おち'る"}, {Proverb}});
    std::atomic<bool> returned = false;
    std::atomic<bool> sawPlaying = false;
    std::atomic<std::uintmax_t> capturedAtStart = 0;
    // The watcher polls about every millisecond. The first time IsPlaying is true, it records the
    // capture file's size as the start mark. It stops once PlaySync has returned.
    std::thread watcher([&] {
        while (!returned) {
            if (!sawPlaying && speech->IsPlaying()) {
                capturedAtStart = fs::file_size(captured);
                sawPlaying = true;
            }
            SDL_Delay(1);
        }
    });
    speech->PlaySync({Proverb});
    const auto capturedAtReturn = fs::file_size(captured);
    returned = true;
    watcher.join();

    ASSERT_TRUE(sawPlaying) << "IsPlaying was never true";
    EXPECT_FALSE(speech->IsPlaying());
    EXPECT_EQ(Mix_Playing(audio::AudioDevice::SpeechChannel), 0);
    // Between the start and the return the device took in the whole clip, less a buffer and the
    // watcher's lag.
    const double bytesPerSecond = DeviceRate * DeviceChannels * sizeof(std::int16_t);
    // With a 2.0 s clip, at least (2.0 - 0.25) × 176400 = 308700 bytes must have been written
    // while PlaySync blocked.
    EXPECT_GE(static_cast<double>(capturedAtReturn - capturedAtStart) / bytesPerSecond, clipSeconds - 0.25);

    mixer.Close();
    // The device is closed first, so the file is read at a size no longer being added to.
    std::vector<std::int16_t> samples(fs::file_size(captured) / sizeof(std::int16_t));
    std::ifstream(captured, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    fs::remove(captured);
    // The audible span of the stereo 44100 Hz capture must match the 48000 Hz reference within 20
    // ms, so neither the start nor the end of the speech was cut.
    EXPECT_NEAR(AudibleSeconds(samples, DeviceChannels, DeviceRate), spoken, 0.02);
}

TEST(Speech, EmptyOrUnknownTextReturnsAtOnce)
{
    MixerSession mixer("dummy");
    ASSERT_TRUE(mixer.Open()) << Mix_GetError();
    const auto speech = Speech::Create();
    if (!speech->HasVoice())
        GTEST_SKIP() << "the HTS voice is not installed";
    // One text is empty and one has no kana. For each, PlaySync must leave the speech channel
    // idle.
    for (const std::u16string text : {u"", u"鬼金棒!"}) {
        speech->PlaySync({text});
        EXPECT_EQ(Mix_Playing(audio::AudioDevice::SpeechChannel), 0);
    }
}

} // namespace
} // namespace mironea::speech
