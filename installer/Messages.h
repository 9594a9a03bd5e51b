// The texts the setup program shows after an installation.
#pragma once

#include "installer/Install.h"

#include <string>
#include <vector>

namespace mironea::installer {

// The first line as Windows users know it, then how to start the installed screensaver here.
std::string SuccessMessage(const std::string& systemFolder);

// The failure line, then each failed file with its reason, then what to do about a folder the
// user may not write to.
std::string FailureMessage(const std::vector<InstallFailure>& failures);

} // namespace mironea::installer
