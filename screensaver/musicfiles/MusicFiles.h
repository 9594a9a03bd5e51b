// Music files on disk: their type by extension, their title, and the search of a folder tree.
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace mironea::musicfiles {

// The extension with its dot, in lower case ("" when the name has none).
std::string LowerExtension(const std::string& path);
// ".mid" plays as MIDI; every other file is played as MP3.
bool IsMidiFile(const std::string& path);
bool IsMusicFile(const std::string& path);
// The file name without its folder, with its extension.
std::string MusicTitle(const std::string& path);

// Hands every ".mid" and ".mp3" file under the folder and all its subfolders, hidden ones
// included, to found, depth first in the order the file system lists them. Unreadable folders are
// skipped; a folder reached a second time through a link is not searched again, nor are the
// kernel's /proc, /sys and /dev. Ends as soon as stop is requested.
void WalkMusicFiles(
    const std::string& folder, std::stop_token stop, const std::function<void(const std::string&)>& found);

// Every music file the walk finds; ends early, with what it found so far, when stop is requested.
std::vector<std::string> CollectMusicFiles(const std::string& folder, std::stop_token stop = {});

} // namespace mironea::musicfiles
