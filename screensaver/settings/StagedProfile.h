// A change of several keys of an INI file that lands whole or not at all: the keys are written
// into a copy beside the file, and the copy then replaces the file in one rename. A symbolic link
// stays a link (the file it leads to is replaced), and the file keeps its mode.
#pragma once

#include "platform/profile/Profile.h"

#include <filesystem>
#include <string>

namespace mironea::settings {

class StagedProfile {
public:
    explicit StagedProfile(std::filesystem::path file);
    ~StagedProfile();
    StagedProfile(const StagedProfile&) = delete;
    StagedProfile& operator=(const StagedProfile&) = delete;

    // Starts the copy from the file's current bytes (or from nothing when there is no file).
    bool Begin(std::string* error);
    profile::Profile& Copy() { return copy_; }
    // Puts the copy in place of the file. Without a commit the file stays as it was.
    bool Commit(std::string* error);

private:
    std::filesystem::path file_;
    std::filesystem::path copyPath_;
    profile::Profile copy_;
    bool committed_ = false;
};

} // namespace mironea::settings
