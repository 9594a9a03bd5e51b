// Mironea.scr: the screensaver, its preview picture or its settings dialog, by the first argument.
#include "platform/process/StandardStreams.h"
#include "screensaver/host/PreviewForm.h"
#include "screensaver/host/RunScreensaver.h"
#include "screensaver/host/RunSettingsDialog.h"
#include "screensaver/host/StartupMode.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using mironea::host::Mode;

int main(int argc, char** argv)
{
    // Done first, so that errors written to std::cerr below have a stream to go to.
    mironea::process::OpenStandardStreams();
    // The program name is dropped, so args[0] is the first real argument.
    std::vector<std::string> args(argv + 1, argv + argc);
    auto startup = mironea::host::ParseArguments(args, std::getenv("XSCREENSAVER_WINDOW"));
    // Unusable arguments end the process with status 1 before any window opens.
    if (!startup.Error.empty()) {
        std::cerr << "Mironea: " << startup.Error << '\n';
        return 1;
    }
    switch (startup.Mode) {
    case Mode::Screensaver:
        return mironea::host::RunScreensaver();
    case Mode::Hosted:
        // HostWindow may be RootWindow, meaning the root window rather than full screen.
        return mironea::host::RunScreensaver(startup.HostWindow);
    case Mode::Preview:
        return mironea::host::RunPreview(startup.PreviewParent);
    case Mode::Settings:
        // The dialog gets the full argv, program name included.
        return mironea::host::RunSettingsDialog(argc, argv);
    case Mode::None:
        break;
    }
    // Mode::None ends here with status 0 and nothing shown.
    return 0;
}
