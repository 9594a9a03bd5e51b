// Sends SDL's sound output to a file and reads back what was played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace mironea::audio::test {

// Construct before the AudioDevice: SDL picks its driver when the device opens.
class DiskCapture {
public:
    explicit DiskCapture(std::filesystem::path file);

    std::uintmax_t BytesWritten() const;
    // The signed 16-bit samples written after `from`, once at least `seconds` of stereo
    // output at the device's rate have arrived (or a generous deadline has passed).
    std::vector<std::int16_t> SamplesAfter(std::uintmax_t from, double seconds) const;

private:
    std::filesystem::path file_;
};

double Rms(const std::vector<std::int16_t>& samples);

} // namespace mironea::audio::test
