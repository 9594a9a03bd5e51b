// A sound file opened by us for the mixer.
#include "platform/audio/SoundFile.h"

#include "platform/text/FileBytes.h"

#include <cstdio>

namespace mironea::audio {

SDL_RWops* OpenSoundFile(const std::string& path, std::string* error)
{
    std::string refusal;
    text::FileDescriptor file = text::OpenRegularFile(path, &refusal);
    std::FILE* stream = file.IsOpen() ? ::fdopen(file.Get(), "rb") : nullptr;
    if (!stream) {
        if (error)
            *error = path + (refusal.empty() ? ": missing or unreadable" : ": not a regular file");
        return nullptr;
    }
    file.Release(); // the stream owns it now
    SDL_RWops* sound = SDL_RWFromFP(stream, SDL_TRUE);
    if (!sound) {
        std::fclose(stream);
        if (error)
            *error = path + ": cannot be read";
    }
    return sound;
}

} // namespace mironea::audio
