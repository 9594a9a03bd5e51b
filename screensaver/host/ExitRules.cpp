// Which input ends the screensaver: any key or a real mouse move, or in password mode only the password.
#include "screensaver/host/ExitRules.h"

#include <cstdint>
#include <utility>
#include <variant>

namespace mironea::host {

namespace {

bool FartherThan(int slack, int from, int to)
{
    auto distance = static_cast<std::int64_t>(to) - from;
    return distance > slack || distance < -slack;
}

} // namespace

ExitRules::ExitRules(settings::PasswordState password)
    : PasswordEnabled(password.PasswordEnabled && !std::holds_alternative<settings::NoPassword>(password.ExitPassword))
    , ExitPassword(std::move(password.ExitPassword))
{
}

bool ExitRules::OnKeyDown(bool isDeleteKey)
{
    if (!PasswordEnabled)
        return true;
    if (isDeleteKey)
        TypedKeys.Clear();
    return false;
}

// Every character, Backspace included, is appended: only Delete starts the entry again.
bool ExitRules::OnKeyPress(unsigned char ch)
{
    if (!PasswordEnabled)
        return true;
    TypedKeys.Append(ch);
    return settings::PasswordMatches(ExitPassword, TypedKeys.View());
}

// The first position seen is kept for good, so slow drifting adds up.
bool ExitRules::OnMouseMove(int x, int y)
{
    if (PasswordEnabled)
        return false;
    if (FirstMouseX == -1 && FirstMouseY == -1) {
        FirstMouseX = x;
        FirstMouseY = y;
        return false;
    }
    return FartherThan(MouseSlack, FirstMouseX, x) || FartherThan(MouseSlack, FirstMouseY, y);
}

} // namespace mironea::host
