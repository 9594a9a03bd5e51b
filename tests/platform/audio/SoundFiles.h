// Small sound files written by the tests themselves: a sine WAV, a one-note MIDI, raw bytes.
#pragma once

#include <filesystem>
#include <string>

namespace mironea::audio::test {

// Mono 16-bit PCM at 44100 Hz, half of full scale.
void WriteSineWav(const std::filesystem::path& path, double seconds, double frequency);
// One piano note of about a second, then the end of the track.
void WriteMidiNote(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// A fresh folder under the system's temporary folder, removed again on destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace mironea::audio::test
