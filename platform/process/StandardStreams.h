// Standard input, output and error that are always open, whatever the launcher left us.
#pragma once

namespace mironea::process {

// Opens "/dev/null" on each of descriptors 0, 1 and 2 that is closed. Called first in main():
// otherwise the next file or socket opened (the X connection) lands there, and a diagnostic
// written to standard error goes into it.
void OpenStandardStreams();

} // namespace mironea::process
