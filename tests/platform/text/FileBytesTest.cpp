// Reading whole files and replacing them atomically.
#include "platform/text/FileBytes.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mironea::text {
namespace {

namespace fs = std::filesystem;

TEST(ReadFileBytesTest, ReadsEveryByte)
{
    test::ScratchFolder folder;
    // NUL, CR LF and 0xFF show that the bytes come back with no text translation. The explicit
    // length keeps the embedded NUL.
    const std::string bytes("\x82\xA0\0\r\n\xFF", 6);
    EXPECT_EQ(ReadFileBytes(folder.Write("a.txt", bytes)), bytes);
    // An empty file gives an empty string, not nullopt.
    EXPECT_EQ(ReadFileBytes(folder.Write("empty.txt", "")), "");
}

TEST(ReadFileBytesTest, StopsAtTheLimit)
{
    test::ScratchFolder folder;
    const fs::path file = folder.Write("a.txt", "abcdef");
    EXPECT_EQ(ReadFileBytes(file, 4), "abcd");
    EXPECT_EQ(ReadFileBytes(file, 6), "abcdef");
    // A limit of 0 reads nothing but still succeeds with an empty string.
    EXPECT_EQ(ReadFileBytes(file, 0), "");
    // More than one buffer's worth, cut within the second.
    const fs::path large = folder.Write("large.txt", std::string(100000, 'x'));
    EXPECT_EQ(ReadFileBytes(large, 70000), std::string(70000, 'x'));
}

TEST(ReadFileBytesTest, MissingOrFolderGivesNothing)
{
    test::ScratchFolder folder;
    // Both a missing path and a folder give nullopt rather than an empty string.
    EXPECT_EQ(ReadFileBytes(folder / "missing.txt"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(folder.Path()), std::nullopt);
}

// A FIFO's open() would wait for a writer for ever, and a device may never end: both are refused
// at once, and the refusal names the file. A missing file is no refusal, only nothing.
TEST(ReadFileBytesTest, WhatIsNotARegularFileIsRefusedWithoutWaiting)
{
    test::ScratchFolder folder;
    const fs::path fifo = folder / "Font.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path toZero = folder / "zero.txt";
    // A link to /dev/zero must be refused as well. The refusal names the link as given, not its
    // target.
    fs::create_symlink("/dev/zero", toZero);
    for (const fs::path& file : {fifo, toZero, fs::path("/dev/zero"), folder.Path()}) {
        SCOPED_TRACE(file.string());
        std::string refusal;
        EXPECT_EQ(ReadFileBytes(file, 70000, &refusal), std::nullopt);
        EXPECT_EQ(refusal, "\"" + file.string() + "\" is not a regular file");
        // OpenRegularFile refuses the same paths, so it opens nothing for them.
        EXPECT_FALSE(OpenRegularFile(file).IsOpen());
    }
    std::string refusal;
    EXPECT_EQ(ReadFileBytes(folder / "missing.txt", 10, &refusal), std::nullopt);
    // A missing file gives nullopt but leaves the refusal empty.
    EXPECT_EQ(refusal, "");
}

TEST(ReadFileBytesTest, ARegularFileThroughALinkIsRead)
{
    test::ScratchFolder folder;
    const fs::path file = folder.Write("a.txt", "abc");
    fs::create_symlink(file, folder / "link.txt");
    std::string refusal;
    // A link whose target is a regular file is followed and read.
    EXPECT_EQ(ReadFileBytes(folder / "link.txt", 10, &refusal), "abc");
    EXPECT_EQ(refusal, "");
}

TEST(WriteFileAtomicallyTest, CreatesAndReplaces)
{
    test::ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder / "a.ini", "first", &error)) << error;
    EXPECT_EQ(folder.Read("a.ini"), "first");
    ASSERT_TRUE(WriteFileAtomically(folder / "a.ini", "second, longer", &error)) << error;
    EXPECT_EQ(folder.Read("a.ini"), "second, longer");
    // One entry remains after both writes, so no temporary file is left behind.
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(WriteFileAtomicallyTest, KeepsPermissionsOfReplacedFile)
{
    test::ScratchFolder folder;
    const auto file = folder.Write("a.ini", "old");
    // The replaced file is set to owner read/write plus group read. The new file must end with the
    // same permissions.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomically(file, "new", nullptr));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomicallyTest, WritesThroughSymbolicLink)
{
    test::ScratchFolder folder;
    const auto real = folder.Write("real.ini", "old");
    fs::create_symlink(real, folder / "link.ini");
    ASSERT_TRUE(WriteFileAtomically(folder / "link.ini", "new", nullptr));
    // The link itself stays a link, and only its target receives the new content.
    EXPECT_TRUE(fs::is_symlink(folder / "link.ini"));
    EXPECT_EQ(folder.Read("real.ini"), "new");
}

TEST(WriteFileAtomicallyTest, MissingFolderIsReportedWithTheFileName)
{
    test::ScratchFolder folder;
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(folder / "no" / "a.ini", "x", &error));
    EXPECT_NE(error.find("a.ini"), std::string::npos) << error;
    // The missing folder must not be created along the way.
    EXPECT_FALSE(fs::exists(folder / "no"));
}

TEST(WriteFileAtomicallyTest, FailedWriteLeavesOldFileAndNoTemporary)
{
    test::ScratchFolder folder;
    const auto file = folder.Write("a.ini", "old");
    std::string error;
    {
        // The limit applies only within this scope. With it, the 4096-byte write fails, which must
        // leave the old content and no temporary file.
        test::FileSizeLimit limit(8);
        EXPECT_FALSE(WriteFileAtomically(file, std::string(4096, 'x'), &error));
    }
    EXPECT_NE(error.find("a.ini"), std::string::npos) << error;
    EXPECT_EQ(folder.Read("a.ini"), "old");
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(WriteFileAtomicallyTest, FolderInTheWayIsReported)
{
    test::ScratchFolder folder;
    fs::create_directory(folder / "a.ini");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(folder / "a.ini", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(folder / "a.ini"));
    // The folder in the way stays, and nothing else is created beside it.
    EXPECT_EQ(folder.EntryCount(), 1);
}

} // namespace
} // namespace mironea::text
