// A fresh user data folder per test, with helpers to lay down and read back the settings files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace mironea::settings {

class SettingsFolder : public ::testing::Test {
protected:
    SettingsFolder();
    ~SettingsFolder() override;

    void WriteIni(const std::string& text) const;
    void WriteFontDat(const std::string& bytes) const;
    std::optional<std::string> ReadIni() const;
    std::optional<std::string> ReadFontDat() const;
    // Every file name in the folder, for spotting leftovers.
    std::string Listing() const;

    std::filesystem::path root_;
    std::filesystem::path folder_; // the user data folder, inside root_
};

} // namespace mironea::settings
