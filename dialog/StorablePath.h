// Whether a chosen path can be kept in "Settei.ini" and read back unchanged.
#pragma once

#include <string_view>

namespace mironea::settings {

// One INI line of valid UTF-8: no line break, no NUL, no byte that is not UTF-8.
bool IsStorablePath(std::string_view path);

} // namespace mironea::settings
