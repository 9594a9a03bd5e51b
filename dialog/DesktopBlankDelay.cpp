// How long the desktop leaves the screen on before it blanks it by itself.
#include "dialog/DesktopBlankDelay.h"

#include "platform/folders/Folders.h"
#include "platform/text/FileBytes.h"

#include <gio/gio.h>

#include <charconv>
#include <cstdlib>
#include <string>

namespace mironea::settings {

namespace {

// XDG_CURRENT_DESKTOP is a list such as "ubuntu:GNOME".
bool CurrentDesktopIs(std::string_view name)
{
    const char* value = std::getenv("XDG_CURRENT_DESKTOP");
    std::string_view list = value ? value : "";
    // Checks each colon-separated entry in turn. For "ubuntu:GNOME" and the name "GNOME", "ubuntu"
    // fails, then the rest "GNOME" matches. An unset variable gives an empty list and false.
    while (!list.empty()) {
        const std::size_t end = list.find(':');
        if (list.substr(0, end) == name)
            return true;
        // With no colon left, the last entry was just compared, so the list ends.
        list = end == std::string_view::npos ? std::string_view {} : list.substr(end + 1);
    }
    return false;
}

// GSettings aborts on a schema that is not installed, so it is looked up first.
std::optional<int> GnomeIdleDelay()
{
    constexpr const char* Schema = "org.gnome.desktop.session";
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // Looking the schema up first avoids g_settings_new on a missing one.
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, Schema, TRUE) : nullptr;
    if (!schema)
        return std::nullopt;
    const bool known = g_settings_schema_has_key(schema, "idle-delay");
    // The schema reference is released whether or not the key exists.
    g_settings_schema_unref(schema);
    if (!known)
        return std::nullopt;
    GSettings* settings = g_settings_new(Schema);
    const guint seconds = g_settings_get_uint(settings, "idle-delay");
    g_object_unref(settings);
    // Zero means the screen never blanks. Values above 1000000 are also treated as unreadable.
    if (seconds == 0 || seconds > 1000000)
        return std::nullopt;
    return static_cast<int>(seconds);
}

std::string_view WithoutBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // Trailing "\r" is trimmed too, so files with CRLF line ends compare equal.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<int> KdeScreenOffSeconds(std::string_view powerProfiles)
{
    bool inGroup = false;
    while (!powerProfiles.empty()) {
        const std::size_t end = powerProfiles.find('\n');
        const std::string_view line = WithoutBlanks(powerProfiles.substr(0, end));
        powerProfiles = end == std::string_view::npos ? std::string_view {} : powerProfiles.substr(end + 1);
        if (line.starts_with('[')) {
            // Any group header resets inGroup; only "[AC][DPMSControl]" turns it on.
            inGroup = line == "[AC][DPMSControl]";
        } else if (const std::size_t equals = line.find('=');
                   inGroup && equals != std::string_view::npos && WithoutBlanks(line.substr(0, equals)) == "idleTime") {
            const std::string_view digits = WithoutBlanks(line.substr(equals + 1));
            int seconds = 0;
            const auto [rest, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
            // Trailing text such as "600s", overflow, and zero or negative values like "-5" all
            // give nullopt. The first idleTime line in the group decides, even when it is
            // malformed.
            if (problem != std::errc() || rest != digits.data() + digits.size() || seconds <= 0)
                return std::nullopt;
            return seconds;
        }
    }
    return std::nullopt;
}

std::optional<int> DesktopBlankSeconds()
{
    // GNOME is tested first, so a list naming both desktops uses GNOME's delay.
    if (CurrentDesktopIs("GNOME"))
        return GnomeIdleDelay();
    if (CurrentDesktopIs("KDE")) {
        // The read is limited to 1 << 20 bytes; an unreadable file gives nullopt.
        const auto profiles = text::ReadFileBytes(folders::ConfigFolder() + "/powermanagementprofilesrc", 1 << 20);
        return profiles ? KdeScreenOffSeconds(*profiles) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace mironea::settings
