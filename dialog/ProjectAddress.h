// The project's web page, shown as the link at the foot of the settings dialog.
#pragma once

namespace mironea::settings {

inline constexpr const char* ProjectAddress = "https://mironea.kuorte.jp/";

} // namespace mironea::settings
