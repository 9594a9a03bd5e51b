// Writing sound effects as 16-bit mono PCM WAV files at 44100 Hz.
#pragma once

#include <string>
#include <vector>

namespace mironea::assets {

constexpr int SampleRate = 44100;

// Throws std::runtime_error naming the file when it cannot be written.
void WriteWav16Mono(const std::vector<float>& samples, const std::string& path);

} // namespace mironea::assets
