// Settings mode: loads the dialog module from the program folder and runs the dialog.
#pragma once

namespace mironea::host {

// The process's exit status: 0 once the dialog is closed, 1 when the module cannot be loaded.
int RunSettingsDialog(int argc, char** argv);

} // namespace mironea::host
