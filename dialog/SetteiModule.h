// The entry point of the settings dialog module, "MironeaSettei.so" beside Mironea.scr.
#pragma once

inline constexpr const char* SetteiModuleFile = "MironeaSettei.so";
inline constexpr const char* SetteiModuleEntry = "MironeaRunSettingsDialog";

// Shows the dialog until it is closed; the result is the process's exit status.
extern "C" int MironeaRunSettingsDialog(int argc, char** argv);
using SetteiModuleEntryPoint = int (*)(int argc, char** argv);
