// `mironea-idle --xscreensaver`: makes Mironea the one screensaver of xscreensaver's settings file,
// keeping a backup of the file as it was.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace mironea::idle {

struct XscreensaverFiles {
    std::filesystem::path Config;      // ~/.xscreensaver
    std::filesystem::path ProgramFile; // the Mironea.scr that xscreensaver is to run
    std::filesystem::path HackLink;    // xscreensaver's own link for "mironea"
};

enum class XscreensaverChange { Added, AlreadySelected, Failed };

struct XscreensaverOutcome {
    XscreensaverChange Change;
    std::string Message; // for the user: what was done, or why nothing could be
};

// The backup beside the settings file: the file as it was before the last change.
std::filesystem::path XscreensaverBackup(const std::filesystem::path& config);

// Adds and selects Mironea in files.Config (made anew when missing; xscreensaver supplies its
// defaults for everything it does not name). The file is replaced in one rename after its backup
// is written; nothing is written when Mironea is already selected.
XscreensaverOutcome SelectMironeaInXscreensaver(const XscreensaverFiles& files);

// The option itself, for the user's home and this program folder's Mironea.scr: the outcome's
// message on out (or err on failure); returns the exit status.
int AddToXscreensaver(std::ostream& out, std::ostream& err);

} // namespace mironea::idle
