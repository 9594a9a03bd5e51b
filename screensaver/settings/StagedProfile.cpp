// A change of several keys of an INI file that lands whole or not at all: the keys are written
// into a copy beside the file, and the copy then replaces the file in one rename.
#include "screensaver/settings/StagedProfile.h"

#include "platform/text/FileBytes.h"

#include <unistd.h>

#include <system_error>

namespace mironea::settings {

namespace {

// One name per process: two dialogs saving at once each work on their own copy.
std::filesystem::path CopyPathFor(const std::filesystem::path& file)
{
    auto name = "." + file.filename().string() + "." + std::to_string(getpid()) + ".staged";
    return file.parent_path() / name;
}

bool Fail(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

// A linked file is staged and replaced where it really is, so the link stays a link.
StagedProfile::StagedProfile(std::filesystem::path file)
    : file_(text::FinalTarget(file))
    , copyPath_(CopyPathFor(file_))
    , copy_(copyPath_)
{
}

StagedProfile::~StagedProfile()
{
    if (!committed_) {
        std::error_code ignored;
        std::filesystem::remove(copyPath_, ignored);
    }
}

bool StagedProfile::Begin(std::string* error)
{
    std::error_code code;
    std::filesystem::remove(copyPath_, code); // a copy left by a crashed process of the same id
    bool fileExists = std::filesystem::exists(file_, code);
    if (code)
        return Fail(error, "Cannot read " + file_.string() + ": " + code.message());
    if (!fileExists)
        return true;
    auto bytes = text::ReadFileBytes(file_);
    if (!bytes)
        return Fail(error, "Cannot read " + file_.string());
    // The copy has the file's mode from its first byte on (the file may hold the password digest),
    // and every later write of the copy keeps it.
    return text::WriteFileAtomically(copyPath_, *bytes, error, file_);
}

bool StagedProfile::Commit(std::string* error)
{
    std::error_code code;
    if (!std::filesystem::exists(copyPath_, code))
        return true; // nothing was written
    std::filesystem::rename(copyPath_, file_, code);
    if (code)
        return Fail(error, "Cannot write " + file_.string() + ": " + code.message());
    committed_ = true;
    return true;
}

} // namespace mironea::settings
