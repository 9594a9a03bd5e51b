// Writes small BMP pictures of 4, 8, 24 and 32 bits for the picture-loading tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace mironea::testing {

// Palette4 and Palette8 store indexes into a palette of the pixels' colours, Rgb24 and Rgb32 store
// colours directly, and Argb32WithAlphaMask adds a larger header with channel masks.
enum class BmpKind { Palette4, Palette8, Rgb24, Rgb32, Argb32WithAlphaMask };

class BmpWriter {
public:
    // pixels: rows top to bottom, 0xAARRGGBB. Only the 32-bit kinds store alpha.
    static void Write(
        const std::string& path, BmpKind kind, int width, int height, const std::vector<std::uint32_t>& pixels)
    {
        // The constructor builds the whole file in memory, and it is then written in one call.
        BmpWriter writer(kind, width, height, pixels);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(writer.bytes_.data()),
                static_cast<std::streamsize>(writer.bytes_.size()));
    }

private:
    BmpWriter(BmpKind kind, int width, int height, const std::vector<std::uint32_t>& pixels)
        : kind_(kind)
        , width_(width)
        , height_(height)
        , pixels_(pixels)
    {
        MakePalette();
        // 40 bytes is the basic info header; 108 adds four 4-byte masks, a 4-byte colour space and
        // the 48 bytes zeroed below: 40 + 16 + 4 + 48.
        const int infoSize = kind == BmpKind::Argb32WithAlphaMask ? 108 : 40;
        const int dataOffset = 14 + infoSize + static_cast<int>(palette_.size()) * 4;
        // For a 2 × 2 Rgb24 picture the rows take 8 bytes each, the data starts at 14 + 40 = 54,
        // and the file size is 54 + 16 = 70.
        const int fileSize = dataOffset + RowBytes() * height;
        Put16(0x4D42);
        Put32(fileSize);
        Put32(0);
        Put32(dataOffset);
        Put32(infoSize);
        // The width lands at byte 18 and the height at byte 22, the offsets PictureLimitTest
        // patches.
        Put32(width);
        Put32(height); // bottom-up rows
        Put16(1);
        Put16(Bits());
        // 3 tells readers to take the channels from the masks that follow; 0 means uncompressed
        // with no masks.
        Put32(kind == BmpKind::Argb32WithAlphaMask ? 3 : 0);
        Put32(RowBytes() * height);
        // Horizontal and vertical resolution, in pixels per metre.
        Put32(2835);
        Put32(2835);
        // The number of palette colours, which is zero for the direct-colour kinds.
        Put32(static_cast<std::uint32_t>(palette_.size()));
        Put32(0);
        if (kind == BmpKind::Argb32WithAlphaMask) {
            for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
                Put32(mask);
            Put32(0x73524742); // sRGB
            bytes_.resize(bytes_.size() + 48, 0);
        }
        // Each palette entry goes out as blue, green, red and a zero byte, with alpha dropped.
        for (std::uint32_t colour : palette_)
            Put32(colour & 0x00FFFFFF);
        // Rows are written last to first because the positive height declares bottom-up storage.
        for (int y = height - 1; y >= 0; --y)
            PutRow(y);
    }

    int Bits() const
    {
        switch (kind_) {
        case BmpKind::Palette4:
            return 4;
        case BmpKind::Palette8:
            return 8;
        case BmpKind::Rgb24:
            return 24;
        default:
            return 32;
        }
    }
    // Rows are padded to a multiple of 4 bytes: a Palette4 row of 3 pixels takes 12 bits and
    // rounds up to 4 bytes, while an Rgb24 row of 2 pixels takes 6 bytes and rounds up to 8.
    int RowBytes() const { return (width_ * Bits() + 31) / 32 * 4; }

    // Collects each distinct colour, alpha ignored, in the order first seen; the direct-colour
    // kinds keep an empty palette.
    void MakePalette()
    {
        if (Bits() > 8)
            return;
        for (std::uint32_t p : pixels_)
            if (std::find(palette_.begin(), palette_.end(), p & 0x00FFFFFF) == palette_.end())
                palette_.push_back(p & 0x00FFFFFF);
    }
    // Every pixel's colour is found, because MakePalette built the palette from these same pixels.
    std::uint32_t PaletteIndex(std::uint32_t p) const
    {
        return static_cast<std::uint32_t>(
            std::find(palette_.begin(), palette_.end(), p & 0x00FFFFFF) - palette_.begin());
    }

    void PutRow(int y)
    {
        std::vector<std::uint8_t> row(RowBytes(), 0);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = pixels_[y * width_ + x];
            switch (kind_) {
            case BmpKind::Palette4:
                // Two pixels share a byte, with the even one in the high four bits.
                row[x / 2] |= PaletteIndex(p) << (x % 2 == 0 ? 4 : 0);
                break;
            case BmpKind::Palette8:
                row[x] = static_cast<std::uint8_t>(PaletteIndex(p));
                break;
            case BmpKind::Rgb24:
                for (int c = 0; c < 3; ++c)
                    row[x * 3 + c] = static_cast<std::uint8_t>(p >> (8 * c));
                break;
            default:
                // The 32-bit kinds write the same order with alpha as the fourth byte.
                for (int c = 0; c < 4; ++c)
                    row[x * 4 + c] = static_cast<std::uint8_t>(p >> (8 * c));
            }
        }
        bytes_.insert(bytes_.end(), row.begin(), row.end());
    }

    void Put16(std::uint32_t v)
    {
        for (int i = 0; i < 2; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Put32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    BmpKind kind_;
    int width_;
    int height_;
    // A reference to the caller's pixels, which stays valid because the writer only lives inside
    // Write.
    const std::vector<std::uint32_t>& pixels_;
    std::vector<std::uint32_t> palette_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace mironea::testing
