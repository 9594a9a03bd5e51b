// A sound file opened by us for the mixer, so that a FIFO or a device in its place is refused
// instead of waited on, and a missing file is named in our own words.
#pragma once

#include <SDL2/SDL_rwops.h>
#include <string>

namespace mironea::audio {

// Null, with *error naming the file and the cause, when it is missing, unreadable or not a regular
// file. The caller hands the result to a loader that frees it.
SDL_RWops* OpenSoundFile(const std::string& path, std::string* error);

} // namespace mironea::audio
