// The settings dialog as a module of its own: Mironea.scr loads it (and with it Qt) only for
// the settings mode, so the screensaver starts without Qt.
#include "dialog/SetteiModule.h"
#include "platform/folders/Folders.h"
#include "platform/qt/JapaneseQtTexts.h"
#include "dialog/QtDialogServices.h"
#include "dialog/SetteiForm.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cstdlib>
#include <iostream>

namespace {

// Without a display Qt would end the process with its own fatal error.
bool HasDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

extern "C" int MironeaRunSettingsDialog(int argc, char** argv)
{
    using namespace mironea;
    if (!HasDisplay()) {
        std::cerr << "Mironea: the settings dialog needs a desktop, and no display is set (DISPLAY).\n";
        return 1;
    }
    QApplication application(argc, argv);
    qt::UseJapaneseQtTexts(application);
    // The controls sit at fixed pixel positions: one style and palette keep them clear on any desktop.
    application.setStyle(QStyleFactory::create("Fusion"));
    application.setPalette(application.style()->standardPalette());
    settings::QtDialogServices services;
    settings::TMRNSetteiForm form(services, {folders::ProgramFolder(), folders::UserDataFolder()});
    form.show();
    application.exec();
    return 0;
}
