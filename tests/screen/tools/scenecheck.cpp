// Reads a binary PPM screenshot and answers questions about regions of the scene:
//   scenecheck FILE mean X Y W H          mean red, green and blue of the region
//   scenecheck FILE count X Y W H R G B T  pixels within T (per channel) of the colour R,G,B
//   scenecheck FILE span X Y W H R G B T   leftmost and rightmost x of those pixels ("-1 -1" for none)
//   scenecheck FILE box X Y W H R G B T    the smallest rectangle holding them: left top right bottom
//                                         ("-1 -1 -1 -1" for none)
//   scenecheck FILE bright X Y W H L      pixels whose three channels are all at least L
//   scenecheck FILE diff OTHER X Y W H    pixels that differ between the two screenshots
//   scenecheck FILE likeness OTHER X Y    mean difference per channel (0 to 255) between the picture
//                                         OTHER and the region of its size at X,Y
//   scenecheck FILE match OTHER X Y R      how closely the brightness of the region of OTHER's size at
//                                         X,Y (or up to R pixels off) follows OTHER's: the best
//                                         correlation (-1 to 1) and the offset where it is found
//   scenecheck FILE cells X0 Y0 W H       the 9 x 9 board as 9 lines of 1 (the cell shows a character) and 0
//   scenecheck FILE leaves X0 Y0 LEAF     how many of the 81 cells show the leaf picture LEAF (a PPM)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

bool ReadPpm(const char* path, Image& image)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> image.width >> image.height >> maxValue;
    in.get();
    if (!in || magic != "P6" || maxValue != 255 || image.width <= 0 || image.height <= 0)
        return false;
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
    return static_cast<size_t>(in.gcount()) == image.rgb.size();
}

struct Region {
    int x, y, w, h;
};

template <typename Visit> void ForEachPixel(const Image& image, Region r, Visit visit)
{
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, image.height); ++y) {
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, image.width); ++x)
            visit(x, y, image.At(x, y));
    }
}

bool Near(const unsigned char* p, const int want[3], int tolerance)
{
    return std::abs(p[0] - want[0]) <= tolerance && std::abs(p[1] - want[1]) <= tolerance
        && std::abs(p[2] - want[2]) <= tolerance;
}

int Brightness(const unsigned char* p)
{
    return p[0] + p[1] + p[2];
}

// Pearson's correlation of the brightness of OTHER and of the region of its size at x0,y0.
double Correlation(const Image& image, const Image& other, int x0, int y0)
{
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    long n = 0;
    ForEachPixel(other, {0, 0, other.width, other.height}, [&](int x, int y, const unsigned char* p) {
        if (x0 + x < 0 || y0 + y < 0 || x0 + x >= image.width || y0 + y >= image.height)
            return;
        const double a = Brightness(image.At(x0 + x, y0 + y));
        const double b = Brightness(p);
        sa += a;
        sb += b;
        saa += a * a;
        sbb += b * b;
        sab += a * b;
        ++n;
    });
    const double spread = std::sqrt((n * saa - sa * sa) * (n * sbb - sb * sb));
    return n == 0 || spread == 0 ? 0 : (n * sab - sa * sb) / spread;
}

int Fail(const char* message)
{
    std::fprintf(stderr, "scenecheck: %s\n", message);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Image image;
    if (argc < 3 || !ReadPpm(argv[1], image))
        return Fail("usage: scenecheck FILE.ppm mean|count|bright|diff ...");
    std::string command = argv[2];
    auto number = [&](int i) { return std::atoi(argv[i]); };

    if (command == "mean" && argc == 7) {
        double sum[3] = {};
        long n = 0;
        ForEachPixel(image, {number(3), number(4), number(5), number(6)}, [&](int, int, const unsigned char* p) {
            for (int c = 0; c < 3; ++c)
                sum[c] += p[c];
            ++n;
        });
        if (n == 0)
            return Fail("empty region");
        std::printf("%.0f %.0f %.0f\n", sum[0] / n, sum[1] / n, sum[2] / n);
        return 0;
    }
    if (command == "count" && argc == 11) {
        int want[3] = {number(7), number(8), number(9)};
        int tolerance = number(10);
        long n = 0;
        ForEachPixel(image, {number(3), number(4), number(5), number(6)},
            [&](int, int, const unsigned char* p) { n += Near(p, want, tolerance) ? 1 : 0; });
        std::printf("%ld\n", n);
        return 0;
    }
    if (command == "span" && argc == 11) {
        int want[3] = {number(7), number(8), number(9)};
        int tolerance = number(10);
        int left = -1, right = -1;
        ForEachPixel(image, {number(3), number(4), number(5), number(6)}, [&](int x, int, const unsigned char* p) {
            if (!Near(p, want, tolerance))
                return;
            left = left == -1 ? x : std::min(left, x);
            right = std::max(right, x);
        });
        std::printf("%d %d\n", left, right);
        return 0;
    }
    if (command == "box" && argc == 11) {
        int want[3] = {number(7), number(8), number(9)};
        int tolerance = number(10);
        int left = -1, top = -1, right = -1, bottom = -1;
        ForEachPixel(image, {number(3), number(4), number(5), number(6)}, [&](int x, int y, const unsigned char* p) {
            if (!Near(p, want, tolerance))
                return;
            left = left == -1 ? x : std::min(left, x);
            top = top == -1 ? y : top;
            right = std::max(right, x);
            bottom = y;
        });
        std::printf("%d %d %d %d\n", left, top, right, bottom);
        return 0;
    }
    if (command == "bright" && argc == 8) {
        int level = number(7);
        long n = 0;
        ForEachPixel(image, {number(3), number(4), number(5), number(6)},
            [&](int, int, const unsigned char* p) { n += (p[0] >= level && p[1] >= level && p[2] >= level) ? 1 : 0; });
        std::printf("%ld\n", n);
        return 0;
    }
    if (command == "diff" && argc == 8) {
        Image other;
        if (!ReadPpm(argv[3], other) || other.width != image.width || other.height != image.height)
            return Fail("the second screenshot cannot be compared");
        long n = 0;
        ForEachPixel(image, {number(4), number(5), number(6), number(7)},
            [&](int x, int y, const unsigned char* p) { n += std::memcmp(p, other.At(x, y), 3) != 0 ? 1 : 0; });
        std::printf("%ld\n", n);
        return 0;
    }
    if (command == "likeness" && argc == 6) {
        Image other;
        if (!ReadPpm(argv[3], other))
            return Fail("cannot read the picture to compare with");
        const int x0 = number(4), y0 = number(5);
        if (x0 < 0 || y0 < 0 || x0 + other.width > image.width || y0 + other.height > image.height)
            return Fail("the picture does not fit the screenshot there");
        double sum = 0;
        ForEachPixel(other, {0, 0, other.width, other.height}, [&](int x, int y, const unsigned char* p) {
            const unsigned char* q = image.At(x0 + x, y0 + y);
            for (int c = 0; c < 3; ++c)
                sum += std::abs(p[c] - q[c]);
        });
        std::printf("%.0f\n", sum / (3.0 * other.width * other.height));
        return 0;
    }
    if (command == "match" && argc == 7) {
        Image other;
        if (!ReadPpm(argv[3], other))
            return Fail("cannot read the picture to compare with");
        const int radius = number(6);
        double best = -2;
        int bestX = 0, bestY = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const double r = Correlation(image, other, number(4) + dx, number(5) + dy);
                if (r > best) {
                    best = r;
                    bestX = dx;
                    bestY = dy;
                }
            }
        }
        std::printf("%.3f %d %d\n", best, bestX, bestY);
        return 0;
    }
    if (command == "cells" && argc == 7) {
        // A character is drawn white at (17, 10) of its leaf, about 27 pixels high.
        int x0 = number(3), y0 = number(4), w = number(5), h = number(6);
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 9; ++col) {
                long light = 0;
                ForEachPixel(
                    image, {x0 + col * w + 17, y0 + row * h + 10, 27, 27}, [&](int, int, const unsigned char* p) {
                        light += (p[0] >= 200 && p[1] >= 200 && p[2] >= 200) ? 1 : 0;
                    });
                std::putchar(light >= 20 ? '1' : '0');
            }
            std::putchar('\n');
        }
        return 0;
    }
    if (command == "leaves" && argc == 6) {
        // A leaf is there when a good part of its picture's own (non-black) pixels appear unchanged;
        // the character and the snail cover the rest.
        Image leaf;
        if (!ReadPpm(argv[5], leaf))
            return Fail("cannot read the leaf picture");
        int x0 = number(3), y0 = number(4), leaves = 0;
        for (int cell = 0; cell < 81; ++cell) {
            int left = x0 + cell % 9 * leaf.width, top = y0 + cell / 9 * leaf.height;
            long own = 0, same = 0;
            ForEachPixel(leaf, {0, 0, leaf.width, leaf.height}, [&](int x, int y, const unsigned char* p) {
                if (p[0] == 0 && p[1] == 0 && p[2] == 0)
                    return;
                ++own;
                if (left + x >= image.width || top + y >= image.height)
                    return;
                // Blending may round a channel by one or two.
                const unsigned char* q = image.At(left + x, top + y);
                bool close = true;
                for (int c = 0; c < 3; ++c)
                    close = close && std::abs(p[c] - q[c]) <= 3;
                same += close ? 1 : 0;
            });
            leaves += same * 4 >= own ? 1 : 0;
        }
        std::printf("%d\n", leaves);
        return 0;
    }
    return Fail("unknown command or wrong number of arguments");
}
