// Qt's own texts (file dialogs, standard buttons) in Japanese, as Mironea's own texts are,
// whatever the locale.
#pragma once

class QCoreApplication;

namespace mironea::qt {

// Loads Qt's Japanese translation (Debian's qt6-translations-l10n) into the application. False
// when it is not installed; Qt then keeps its English texts.
bool UseJapaneseQtTexts(QCoreApplication& application);

} // namespace mironea::qt
