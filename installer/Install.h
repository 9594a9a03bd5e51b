// One installation: the folders, then every copy of the table in order, each checked.
#pragma once

#include "installer/InvokingUser.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace mironea::installer {

enum class FailureKind {
    MissingSource, // the distribution lacks the file
    UnreadableSource,
    NotWritten, // the destination could not be written
    FolderNotCreated,
};

struct InstallFailure {
    // The file as the distribution names it when it could not be read; the destination file or
    // folder when that could not be written or made.
    std::string Name;
    FailureKind Kind;
    std::error_code Error;
};

struct InstallPlaces {
    std::filesystem::path DistributionFolder;
    std::filesystem::path SystemFolder;
    std::filesystem::path UserDataFolder;
    std::optional<InvokingUser> User; // owns the user data folder when set
};

// Copies the whole table, going on past a failure so that the report names every file that failed.
std::vector<InstallFailure> Install(const InstallPlaces& places);

} // namespace mironea::installer
