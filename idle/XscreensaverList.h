// Mironea in the text of xscreensaver's settings file (~/.xscreensaver): added to its programs
// list once and selected in the "Only One Screen Saver" mode, every other byte kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mironea::idle {

// The file's text with Mironea in its programs list (added at the top unless an entry already
// runs Mironea.scr or xscreensaver's "mironea"), "mode" one and "selected" its index. The text
// comes back unchanged when that is already so.
std::string WithMironeaSelected(std::string_view config, std::string_view command);

// The command line xscreensaver runs for Mironea.scr at programFile: "mironea --root" when
// hackLink (xscreensaver's own link, which finds the package's description) leads to it, else the
// program's path, quoted for the shell where it must be. nullopt for a path that a programs list
// cannot hold (a backslash, a single quote or a control character).
std::optional<std::string> MironeaCommand(std::string_view programFile, std::string_view hackLink);

} // namespace mironea::idle
