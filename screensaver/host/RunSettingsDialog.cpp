// Settings mode: loads the dialog module from the program folder and runs the dialog.
#include "screensaver/host/RunSettingsDialog.h"

#include "platform/folders/Folders.h"
#include "dialog/SetteiModule.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <iostream>
#include <string>

namespace mironea::host {

namespace {

int ReportMissingModule(const std::string& module, const char* reason)
{
    const std::string message = "The settings dialog cannot be loaded from " + module + ": " + (reason ? reason : "");
    std::cerr << "Mironea: " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mironea", message.c_str(), nullptr);
    return 1;
}

} // namespace

// The module stays loaded until the process ends: Qt does not expect to be unloaded.
int RunSettingsDialog(int argc, char** argv)
{
    const std::string module = folders::ProgramFolder() + SetteiModuleFile;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return ReportMissingModule(module, dlerror());
    auto entry = reinterpret_cast<SetteiModuleEntryPoint>(dlsym(handle, SetteiModuleEntry));
    if (!entry)
        return ReportMissingModule(module, dlerror());
    return entry(argc, argv);
}

} // namespace mironea::host
