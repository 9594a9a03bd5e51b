// A temporary folder in which the tests create (empty) music files and subfolders.
#pragma once

#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace mironea::test {

class MusicFolder {
public:
    std::string Path(const std::string& relative = "") const
    {
        return relative.empty() ? scratch_.Path().string() : (scratch_ / relative).string();
    }

    // Creates the file (and its folders) and returns its full path.
    std::string AddFile(const std::string& relative) const
    {
        const std::filesystem::path path = scratch_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        return path.string();
    }

    std::string AddFolder(const std::string& relative) const
    {
        std::filesystem::create_directories(scratch_ / relative);
        return Path(relative);
    }

private:
    ScratchFolder scratch_;
};

} // namespace mironea::test
