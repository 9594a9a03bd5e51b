// A WAV file's bytes: 16-bit mono PCM.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mironea::say {

std::string WavBytes(const std::vector<std::int16_t>& samples, int samplingRate);

} // namespace mironea::say
