// Music file types by extension, titles, and the search of a folder tree.
#include "screensaver/musicfiles/MusicFiles.h"
#include "tests/support/MusicFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace mironea::musicfiles {
namespace {

struct TypeCase {
    const char* path;
    bool midi;
    bool music;
};

TEST(MusicFilesTest, TypeIsDecidedByTheExtensionWithoutRegardToCase)
{
    // Only the text after the last dot of the file name counts, in any case. "a.mid.mp3" is MP3
    // only, a ".mid" folder name does not make its file MIDI, the hidden file named ".mid" counts
    // as MIDI, and "mid" without a dot does not.
    const TypeCase cases[] = {
        {"/m/SONG.MID", true, true},
        {"/m/Song.Mp3", false, true},
        {"/m/tune.mid", true, true},
        {"/m/a.mid.mp3", false, true},
        {"/m/a.mp3.mid", true, true},
        {"/m/chime.wav", false, false},
        {"/m.mid/noextension", false, false},
        {"/m/.mid", true, true},
        {"/m/mid", false, false},
    };
    for (const TypeCase& c : cases) {
        EXPECT_EQ(IsMidiFile(c.path), c.midi) << c.path;
        EXPECT_EQ(IsMusicFile(c.path), c.music) << c.path;
    }
}

TEST(MusicFilesTest, TitleIsTheFileNameWithItsExtension)
{
    // The title is the last path component with its extension and case kept, UTF-8 characters
    // included. A bare file name is returned unchanged.
    EXPECT_EQ(MusicTitle("/home/u/音楽/春の海.MP3"), "春の海.MP3");
    EXPECT_EQ(MusicTitle("plain.mid"), "plain.mid");
}

// The search order is not specified, so both sides are sorted before comparing.
std::vector<std::string> Sorted(std::vector<std::string> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(MusicFilesTest, SearchFindsTracksInAllSubfoldersHiddenOnesIncluded)
{
    test::MusicFolder folder;
    // Tracks inside hidden folders, hidden track files, deep nesting, and a folder named like an
    // MP3 are all found. The folder itself is not listed, but the MIDI file inside it is.
    std::vector<std::string> tracks = {
        folder.AddFile("a/one.mp3"),
        folder.AddFile("a/b/c/TWO.MID"),
        folder.AddFile(".hidden/three.Mp3"),
        folder.AddFile("a/.four.mid"),
        folder.AddFile("folder.mp3/five.mid"),
    };
    // Non-music files and an empty folder add nothing.
    folder.AddFile("a/chime.wav");
    folder.AddFile("notes.txt");
    folder.AddFolder("empty");

    EXPECT_EQ(Sorted(CollectMusicFiles(folder.Path())), Sorted(tracks));
    // With a trailing slash the search must still produce exactly the same path strings as without
    // it.
    EXPECT_EQ(Sorted(CollectMusicFiles(folder.Path() + "/")), Sorted(tracks)) << "a trailing / changes nothing";
}

TEST(MusicFilesTest, SearchEndsOnLinksBackToAParentAndListsEachTrackOnce)
{
    test::MusicFolder folder;
    std::string track = folder.AddFile("sub/song.mp3");
    // "sub/loop" links back to the root, so following it would reach the same track again without
    // end. The search must finish and list the track once.
    std::filesystem::create_directory_symlink(folder.Path(), folder.Path("sub/loop"));

    EXPECT_EQ(CollectMusicFiles(folder.Path()), std::vector<std::string>{track});
}

TEST(MusicFilesTest, SearchOfAMissingFolderFindsNothing)
{
    test::MusicFolder folder;
    // A folder that does not exist yields an empty list rather than an error.
    EXPECT_TRUE(CollectMusicFiles(folder.Path("absent")).empty());
}

// A link into /proc leads on to "/proc/self/root", the whole disk again; /dev and /sys hold no
// music either. None of them is entered, however the search gets there.
TEST(MusicFilesTest, SearchDoesNotEnterTheKernelsFileSystems)
{
    test::MusicFolder folder;
    std::string track = folder.AddFile("song.mp3");
    // Links into /proc/self and /sys sit inside the searched folder. The search must not follow
    // either.
    std::filesystem::create_directory_symlink("/proc/self", folder.Path("process"));
    std::filesystem::create_directory_symlink("/sys", folder.Path("system"));

    // /dev/shm is a folder anyone may write to inside /dev.
    std::string shm = "/dev/shm/mironea-music-" + std::to_string(getpid());
    std::error_code error;
    // The /dev case is added only if the folder under /dev/shm could be created. Otherwise the
    // test runs without it.
    if (std::filesystem::create_directory(shm, error)) {
        std::ofstream(shm + "/in-dev.mp3") << "x";
        std::filesystem::create_directory_symlink(shm, folder.Path("devices"));
    }
    std::vector<std::string> found = CollectMusicFiles(folder.Path());
    // The /dev/shm folder is removed before the check, so a failing expectation still leaves
    // nothing behind.
    std::filesystem::remove_all(shm, error);
    EXPECT_EQ(found, std::vector<std::string>{track});
}

} // namespace
} // namespace mironea::musicfiles
