// Pictures whose headers claim more than any picture we ship or any screen are refused before a
// pixel is decoded, and pictures that are not regular files are refused without waiting on them.
#include "platform/gfx/BmpFile.h"
#include "platform/gfx/JpegFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/platform/gfx/BmpWriter.h"

namespace mironea::gfx {
namespace {

using testing::BmpKind;
using testing::BmpWriter;

// Every call with the same name gives the same path, so later pictures overwrite earlier ones.
std::string TempPath(const std::string& name)
{
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The 32 × 8 test picture with its frame header claiming width × height (big-endian, 16 bits).
std::string JpegClaiming(int width, int height)
{
    std::string bytes = ReadAll(MIRONEA_TEST_SOURCE_DIR "/picture.jpg");
    std::size_t frame = std::string::npos;
    // Takes the first of the three frame markers found; npos is larger than any position, so
    // markers that are absent never win the min.
    for (char marker : {'\xC0', '\xC1', '\xC2'})
        frame = std::min(frame, bytes.find(std::string("\xFF") + marker));
    // After the two marker bytes come two length bytes and one precision byte, then the height and
    // then the width, each two bytes big-endian; values above 65535 are cut to 16 bits.
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    const std::string path = TempPath("claims.jpg");
    WriteAll(path, bytes);
    return path;
}

// A 2 × 2 picture with its header claiming width × height (little-endian, 32 bits, signed).
std::string BmpClaiming(int width, int height)
{
    const std::string path = TempPath("claims.bmp");
    // The pixel data stays that of a 2 × 2 picture, and only the header's claim changes.
    BmpWriter::Write(path, BmpKind::Rgb24, 2, 2, {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000});
    std::string bytes = ReadAll(path);
    for (int i = 0; i < 4; ++i) {
        // The width goes at byte 18 and the height at byte 22, right after the 14-byte file header
        // and the 4-byte info size; casting to uint32_t writes a negative height in two's
        // complement.
        bytes[18 + i] = static_cast<char>(static_cast<std::uint32_t>(width) >> (8 * i));
        bytes[22 + i] = static_cast<char>(static_cast<std::uint32_t>(height) >> (8 * i));
    }
    WriteAll(path, bytes);
    return path;
}

struct Claim {
    bool jpeg;
    int width;
    int height;
    const char* refusal; // empty: not refused for its size
};

// Up to 8192 on a side is allowed, and 8193 on either side is refused, for both formats.
TEST(PictureLimit, AHeaderClaimingMoreThan8192OnASideIsRefusedBeforeDecoding)
{
    const Claim claims[] = {
        {true, 60000, 60000, "60000 × 60000 pixels is larger than 8192 × 8192"},
        {true, 8193, 8, "8193 × 8 pixels is larger than 8192 × 8192"},
        {true, 32, 8193, "32 × 8193 pixels is larger than 8192 × 8192"},
        {true, 8192, 8, ""},
        {false, 60000, 60000, "60000 × 60000 pixels is larger than 8192 × 8192"},
        {false, 2, -8193, "2 × 8193 pixels is larger than 8192 × 8192"}, // stored top row first
        {false, 8192, 2, ""},
    };
    for (const Claim& c : claims) {
        SCOPED_TRACE(std::string(c.jpeg ? "JPEG " : "BMP ") + std::to_string(c.width) + " × " + std::to_string(c.height));
        const std::string path = c.jpeg ? JpegClaiming(c.width, c.height) : BmpClaiming(c.width, c.height);
        std::string error;
        const auto image = c.jpeg ? ReadJpeg(path, &error) : ReadBmp(path, &error);
        // refusal is never null, so its first character tells an empty one apart.
        if (*c.refusal) {
            EXPECT_FALSE(image);
            EXPECT_EQ(error, "Cannot read the picture \"" + path + "\": " + c.refusal);
        } else {
            // A picture that only claims a larger size may still fail to decode for other reasons,
            // so only a size refusal is ruled out.
            EXPECT_EQ(error.find("larger than"), std::string::npos) << error;
        }
    }
}

TEST(PictureLimit, APictureThatIsNotARegularFileIsRefusedWithoutWaiting)
{
    const std::string fifo = TempPath("Haikei.jpg");
    // Removing a leftover from an earlier run keeps mkfifo from failing because the name already
    // exists.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (bool jpeg : {true, false}) {
        std::string error;
        // Opening a FIFO for reading blocks until a writer appears, so a reader that opened it
        // before checking its type would hang here.
        EXPECT_FALSE(jpeg ? ReadJpeg(fifo, &error) : ReadBmp(fifo, &error));
        EXPECT_EQ(error, "Cannot read the picture \"" + fifo + "\": not a regular file");
    }
    std::filesystem::remove(fifo);
}

} // namespace
} // namespace mironea::gfx
