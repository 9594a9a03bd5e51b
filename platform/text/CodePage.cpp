// Turns the bytes of a text file into UTF-8, whether the file was written as UTF-8 or as Shift-JIS.
#include "platform/text/CodePage.h"

#include "platform/text/Utf.h"

#include <cerrno>
#include <iconv.h>

namespace mironea::text {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view ReplacementUtf8 = "\xEF\xBF\xBD";

class Converter {
public:
    Converter()
        : handle_(iconv_open("UTF-8", "CP932"))
    {
    }
    ~Converter()
    {
        if (Usable())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Usable() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Handle() const { return handle_; }

private:
    iconv_t handle_;
};

// Without the converter only ASCII can be trusted; every other byte becomes U+FFFD.
std::string DecodeAsciiOnly(std::string_view bytes)
{
    std::string out;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80)
            out += c;
        else
            out += ReplacementUtf8;
    }
    return out;
}

std::string DecodeCp932(std::string_view bytes)
{
    Converter converter;
    if (!converter.Usable())
        return DecodeAsciiOnly(bytes);

    std::string out;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter.Handle(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        // A byte that starts no valid character, or a lead byte cut off at the end.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += ReplacementUtf8;
            ++in;
            --inLeft;
        }
    }
    return out;
}

} // namespace

std::string DecodeToUtf8(std::string_view bytes)
{
    if (bytes.starts_with(Bom))
        bytes.remove_prefix(Bom.size());
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return DecodeCp932(bytes);
}

} // namespace mironea::text
