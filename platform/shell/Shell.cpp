// Opens a file or folder with the program the desktop associates with it.
#include "platform/shell/Shell.h"

#include "platform/shell/StartProgram.h"

namespace mironea::shell {

bool OpenWithDesktop(const std::string& path, std::string* error)
{
    std::string message;
    if (RunProgram({"xdg-open", path}, &message))
        return true;
    if (error)
        *error = "Cannot open \"" + path + "\": " + message;
    return false;
}

} // namespace mironea::shell
