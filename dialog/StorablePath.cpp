// Whether a chosen path can be kept in "Settei.ini" and read back unchanged.
#include "dialog/StorablePath.h"

#include "platform/text/Utf.h"

namespace mironea::settings {

bool IsStorablePath(std::string_view path)
{
    return !path.empty() && path.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos
        && text::IsValidUtf8(path);
}

} // namespace mironea::settings
