// A growing byte string for typed secrets: no copy of its bytes is left behind in freed memory.
#pragma once

#include <string_view>
#include <vector>

namespace mironea::settings {

class SecretBytes {
public:
    SecretBytes() = default;
    ~SecretBytes();
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    void Append(unsigned char byte);
    void Clear();
    std::string_view View() const;

private:
    std::vector<unsigned char> bytes_;
};

} // namespace mironea::settings
