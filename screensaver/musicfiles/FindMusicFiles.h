// The music folder check: does a folder, or any folder below it, hold a ".mid" or ".mp3" file?
#pragma once

#include <string>
#include <vector>

namespace mironea::musicfiles {

// Adds the first music file found to MusicFileList. The folders are walked as the music's own
// track search walks them (WalkMusicFiles), and the walk ends at the first hit.
void FindMusicFiles(const std::string& folder, std::vector<std::string>& MusicFileList);

} // namespace mironea::musicfiles
