// What the background music needs of a music player; MusicPlayer is the real one.
#pragma once

#include <string>

namespace mironea::audio {

class MusicPlayback {
public:
    virtual ~MusicPlayback() = default;

    // Opens an MP3 or MIDI file, closing the one before; on failure *error names the file.
    virtual bool Open(const std::string& path, std::string* error) = 0;
    // Playing time of the open file in whole seconds; 0 when unknown or nothing is open.
    virtual int PlaySeconds() const = 0;
    // Plays the open file once from its beginning, in the background.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Close() = 0;
    virtual bool IsPlaying() const = 0;
};

} // namespace mironea::audio
