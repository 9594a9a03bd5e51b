// Plays a clip on the default audio device and waits until it has been heard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mironea::say {

// 16-bit mono samples at samplingRate. False, with the reason in error, when no device opens.
bool PlayToEnd(const std::vector<std::int16_t>& samples, int samplingRate, std::string& error);

} // namespace mironea::say
