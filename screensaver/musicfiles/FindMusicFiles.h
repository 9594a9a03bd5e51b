// The music folder check: does a folder, or any folder below it, hold a ".mid" or ".mp3" file?
#pragma once

#include <string>
#include <vector>

namespace mironea::musicfiles {

// Adds the first music file found to MusicFileList: depth first, in the order the file system
// lists the entries, a folder's remaining entries skipped after a hit. Unreadable folders are
// passed over, and a folder reached again through a link is not searched twice.
void FindMusicFiles(const std::string& folder, std::vector<std::string>& MusicFileList);

} // namespace mironea::musicfiles
