// Where the program, its data, the user's documents and the installed system live.
#pragma once

#include <string>

namespace mironea::folders {

// The folder of the running executable, with a trailing '/'.
std::string ProgramFolder();
// ProgramFolder() + "MironeaData/".
std::string ProgramDataFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; without a trailing '/'.
std::string ConfigFolder();
// The XDG documents folder ($HOME/Documents unless user-dirs.dirs says otherwise), without a trailing '/'.
std::string DocumentsFolder();
// DocumentsFolder() + "/Kuorte/MironeaData", without a trailing '/'.
std::string UserDataFolder();
// The user data folder of the user whose home folder is home (the setup program under sudo).
std::string UserDataFolderIn(const std::string& home);
// Where the setup program installs: $MIRONEA_SYSTEM_DIR when set and not empty, else /usr/local/lib/mironea.
std::string SystemFolder();

} // namespace mironea::folders
