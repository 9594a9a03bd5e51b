// Which input ends the screensaver: any key or a real mouse move, or in password mode only the password.
#pragma once

#include "screensaver/settings/PasswordState.h"
#include "screensaver/settings/SecretBytes.h"

namespace mironea::host {

// Each handler returns true when the main window must be asked to close.
class ExitRules {
public:
    explicit ExitRules(settings::PasswordState password);

    bool OnKeyDown(bool isDeleteKey);
    bool OnKeyPress(unsigned char ch);
    // x and y in scene pixels.
    bool OnMouseMove(int x, int y);
    // In password mode the window manager's close request (Alt+F4, the close box) is ignored.
    bool SwallowSystemClose() const { return PasswordEnabled; }
    // In password mode no other window may get the keyboard or the pointer.
    bool LocksInput() const { return PasswordEnabled; }

private:
    static constexpr int MouseSlack = 10;

    bool PasswordEnabled;
    settings::StoredPassword ExitPassword;
    settings::SecretBytes TypedKeys; // never logged or shown
    int FirstMouseX = -1;
    int FirstMouseY = -1;
};

} // namespace mironea::host
