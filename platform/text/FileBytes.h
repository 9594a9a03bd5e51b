// Opening a user's file safely, reading a whole file, and replacing a file so that it is never seen half-written.
#pragma once

#include "platform/text/FileDescriptor.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace mironea::text {

// Opens file for reading only when it is a regular file. A FIFO, a device or a folder in its place
// is refused without waiting on it (a FIFO's open() blocks until a writer comes, /dev/zero never
// ends); then *refusal (when given) says so in one line. Not open when missing or unreadable too.
FileDescriptor OpenRegularFile(const std::filesystem::path& file, std::string* refusal = nullptr);
// That one line, for a file found to be something else than a regular file.
std::string NotARegularFile(const std::filesystem::path& file);

// The file's bytes, at most limit of them; nullopt when it is missing, cannot be read or is not a
// regular file (then *refusal says so, as with OpenRegularFile).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file,
    std::size_t limit = std::numeric_limits<std::size_t>::max(), std::string* refusal = nullptr);

// Writes a temporary file beside the target, flushes it to disk and renames it over the target.
// The new file has the permissions of permissionsOf (by default of the file it replaces). On
// failure the old file is untouched, no temporary file remains, and error (when given) names the
// file and the cause.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error,
    const std::filesystem::path& permissionsOf = {});

// The file that a write of `file` replaces: where its chain of symbolic links ends (also when
// nothing is there yet), or the file itself. A link is never replaced by a file.
std::filesystem::path FinalTarget(const std::filesystem::path& file);

} // namespace mironea::text
