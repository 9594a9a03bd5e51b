// Sends SDL's sound output to a file and reads back what was played.
#include "DiskCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace mironea::audio::test {

namespace {

// This is the longest time SamplesAfter waits for output to reach the file, measured on SDL's
// millisecond clock.
constexpr Uint32 DeadlineMs = 60000;

} // namespace

DiskCapture::DiskCapture(std::filesystem::path file)
    : file_(std::move(file))
{
    // The third argument 1 overwrites any existing value, so SDL's disk driver is used and writes
    // to file_ even if the environment named another driver or file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
}

std::uintmax_t DiskCapture::BytesWritten() const
{
    // If the file does not exist yet, file_size reports an error, and the result is 0 bytes rather
    // than an exception.
    std::error_code ignored;
    std::uintmax_t size = std::filesystem::file_size(file_, ignored);
    return ignored ? 0 : size;
}

std::vector<std::int16_t> DiskCapture::SamplesAfter(std::uintmax_t from, double seconds) const
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The number of bytes needed is seconds × rate × channels × 2 bytes per 16-bit sample. For
    // example, 1.0 s at 44100 Hz stereo needs 176400 bytes.
    const auto wanted = static_cast<std::uintmax_t>(seconds * frequency * channels * 2);
    const Uint32 start = SDL_GetTicks();
    // The file is polled every 20 ms. The unsigned tick difference stays correct if SDL's 32-bit
    // clock wraps during the wait.
    while (BytesWritten() < from + wanted && SDL_GetTicks() - start < DeadlineMs)
        SDL_Delay(20);

    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::int16_t> samples(wanted / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    // At the deadline fewer bytes may exist, so the vector is cut to the whole samples actually
    // read. An odd trailing byte is dropped.
    samples.resize(static_cast<std::size_t>(in.gcount()) / 2);
    return samples;
}

// Root mean square of the samples: sqrt(sum of s² / n). An empty input gives 0 instead of dividing
// by zero.
double Rms(const std::vector<std::int16_t>& samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (std::int16_t s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

} // namespace mironea::audio::test
