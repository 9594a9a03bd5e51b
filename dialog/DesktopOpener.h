// Hands a file or a web address to the desktop without holding up the dialog: xdg-open is waited
// for on a thread of its own, and its answer comes back on the dialog's thread.
#pragma once

#include <functional>
#include <string>

class QObject;

namespace mironea::settings {

// Returns at once. failed runs on owner's thread once xdg-open has ended without opening the
// target; nothing runs once owner is gone.
void OpenWithDesktopLater(QObject* owner, const std::string& target, std::function<void()> failed);

} // namespace mironea::settings
