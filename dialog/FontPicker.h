// A font dialog that offers only the installed families able to draw Japanese, in four styles.
#pragma once

#include "dialog/DialogServices.h"

#include <QStringList>

namespace mironea::settings {

// Families with Japanese glyphs whose names the screensaver's face test accepts.
QStringList JapaneseFamilies();

// Starts on start (a Windows face name such as "Tahoma" starts on a Japanese stand-in);
// nullopt when cancelled.
std::optional<ChosenFont> PickJapaneseFont(QWidget* parent, const ChosenFont& start);

} // namespace mironea::settings
