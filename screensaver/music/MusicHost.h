// What the background music needs from outside: the main window's clock, messages and error
// report, and a place to show the title.
#pragma once

#include <cstdint>
#include <string>

namespace mironea::music {

class MusicHost {
public:
    virtual ~MusicHost() = default;

    virtual std::uint32_t Now() = 0;
    // Lets pending window messages (input) be handled once.
    virtual void ProcessMessages() = 0;
    // A track that could not be opened; the music goes on. Said once per file.
    virtual void ReportMusicError(const std::string& message) = 0;
};

class TitleDisplay {
public:
    virtual ~TitleDisplay() = default;

    // Renders the title into MusicTitleTexture; the host draws it at the bottom centre while MusicOn.
    virtual void RenderTitle(const std::string& utf8) = 0;
};

} // namespace mironea::music
