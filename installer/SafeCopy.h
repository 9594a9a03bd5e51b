// Copies one file so that the destination is either the old file or the whole new one, never a part.
#pragma once

#include <filesystem>
#include <sys/types.h>
#include <system_error>

namespace mironea::installer {

enum class CopyOutcome {
    Copied,
    Kept, // keepExisting and the destination was already there
    SameFile, // source and destination are one file: nothing to do
    SourceFailed, // the source could not be opened or read
    DestinationFailed, // the destination could not be written
};

struct CopyResult {
    CopyOutcome Outcome;
    std::error_code Error; // for the two failures

    bool Succeeded() const { return Outcome != CopyOutcome::SourceFailed && Outcome != CopyOutcome::DestinationFailed; }
};

// Writes a temporary file beside destination and renames it into place with the given mode, so a
// running program can be replaced and an interrupted copy leaves nothing behind. With
// keepExisting, an existing destination (even one that appears during the copy) stays untouched.
CopyResult SafeCopy(
    const std::filesystem::path& source, const std::filesystem::path& destination, mode_t mode, bool keepExisting);

} // namespace mironea::installer
