// Every key of "Settei.ini": its section, its name and the value a reader takes when it is missing.
// Every reader and writer goes through this table. Names match without regard to case, so each is
// spelt once, as OK writes it; files that spell a key otherwise ("KaitoMode" / "value") read the same.
#pragma once

#include "platform/gfx/FontStyle.h"
#include "platform/profile/Profile.h"

#include <string>
#include <string_view>

namespace mironea::settings {

template <typename Value> struct SettingsKey {
    std::string_view Section;
    std::string_view Name;
    Value Default;
};

using IntegerKey = SettingsKey<int>;
using FlagKey = SettingsKey<bool>; // stored as "1" or "0"; any non-zero integer reads as true
using TextKey = SettingsKey<std::string_view>;

// The range the dialog offers for keys::Speed.
constexpr int FastestSpeed = 2;
constexpr int SlowestSpeed = 5;

// The range the dialog offers for keys::IdleStartWaitMinutes.
constexpr int ShortestIdleWaitMinutes = 1;
constexpr int LongestIdleWaitMinutes = 120;

namespace keys {

inline constexpr IntegerKey Speed{"Speed", "Value", 3}; // the step interval in 100 ms
inline constexpr IntegerKey KaitoMode{"KaitoMode", "Value", 2};
inline constexpr FlagKey TuikaYusen{"TuikaYusen", "Value", false};
// The dialog's default; the screensaver takes a name only when one is stored.
inline constexpr TextKey FontName{"Font", "Name", gfx::DefaultJapaneseFace};
inline constexpr IntegerKey BGMMode{"BGM", "Mode", 0};
inline constexpr TextKey MusicName{"BGM", "MusicName", ""};
inline constexpr TextKey MusicFolda{"BGM", "MusicFolda", ""};
inline constexpr FlagKey PassWordUse{"PassWord", "Use", false};
inline constexpr IntegerKey ChrCount{"PassWord", "ChrCount", 0};
inline constexpr TextKey Salt{"PassWord", "Salt", ""};
inline constexpr TextKey Hash{"PassWord", "Hash", ""};
// Our own section: whether mironea-idle starts the screensaver after the session idled this long.
inline constexpr FlagKey IdleStartEnabled{"IdleStart", "Enabled", false};
inline constexpr IntegerKey IdleStartWaitMinutes{"IdleStart", "WaitMinutes", 10};

// The earlier password form: the code of character i under the key named by i in decimal.
inline IntegerKey EarlierFormChar(const std::string& decimalName)
{
    return {PassWordUse.Section, decimalName, 0};
}

} // namespace keys

int Read(const profile::Profile& ini, const IntegerKey& key);
bool Read(const profile::Profile& ini, const FlagKey& key);
std::string Read(const profile::Profile& ini, const TextKey& key);

template <typename Value> bool Exists(const profile::Profile& ini, const SettingsKey<Value>& key)
{
    return ini.KeyExists(key.Section, key.Name);
}

// On failure these fill error and leave the file as it was.
bool Write(profile::Profile& ini, const IntegerKey& key, int value, std::string* error);
bool Write(profile::Profile& ini, const FlagKey& key, bool value, std::string* error);
bool Write(profile::Profile& ini, const TextKey& key, std::string_view value, std::string* error);

template <typename Value> bool Delete(profile::Profile& ini, const SettingsKey<Value>& key, std::string* error)
{
    return ini.DeleteKey(key.Section, key.Name, error);
}

} // namespace mironea::settings
