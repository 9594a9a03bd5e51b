// How the settings dialog finds, starts and ends the user's mironea-idle. A running mironea-idle
// holds the lock on IdleProgramLockFile() for as long as it runs; it rereads "Settei.ini" by itself
// when the file changes, so a new wait time needs no restart.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace mironea::settings {

inline constexpr const char* IdleProgramName = "mironea-idle";
// Set to "1" in the environment of what mironea-idle starts: the screensaver then lets the
// desktop's own blanking, power saving and lock go on.
inline constexpr const char* IdleStartVariable = "MIRONEA_IDLE_START";

// $XDG_RUNTIME_DIR/mironea-idle.lock; /tmp/mironea-idle-UID.lock when that variable is not set.
std::filesystem::path IdleProgramLockFile();

// The process id of the user's running mironea-idle, or nullopt when none runs.
std::optional<pid_t> RunningIdleProgram();

// Starts programFolder + "mironea-idle" in a session of its own and returns at once. It ends by
// itself when another one already runs.
bool StartIdleProgram(const std::filesystem::path& programFolder, std::string* error);

// Asks a running mironea-idle to end (SIGTERM); true also when none runs. It restores what it
// changed (the X server's screen saver timeout) before it ends.
bool EndIdleProgram(std::string* error);

} // namespace mironea::settings
