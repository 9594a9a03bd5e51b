// A growing byte string for typed secrets: no copy of its bytes is left behind in freed memory.
#include "screensaver/settings/SecretBytes.h"

#include <sodium.h>

#include <algorithm>
#include <cstddef>

namespace mironea::settings {

SecretBytes::~SecretBytes()
{
    Clear();
}

void SecretBytes::Append(unsigned char byte)
{
    // Growing by hand, so the old buffer is wiped before it is freed.
    if (bytes_.size() == bytes_.capacity()) {
        std::vector<unsigned char> grown;
        grown.reserve(std::max<std::size_t>(32, bytes_.capacity() * 2));
        grown.assign(bytes_.begin(), bytes_.end());
        Clear();
        bytes_.swap(grown);
    }
    bytes_.push_back(byte);
}

void SecretBytes::Clear()
{
    sodium_memzero(bytes_.data(), bytes_.size());
    bytes_.clear();
}

std::string_view SecretBytes::View() const
{
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
}

} // namespace mironea::settings
