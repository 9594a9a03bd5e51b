// The salted SHA-256 that the hashed form of the exit password keeps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mironea::settings {

using PasswordSalt = std::array<std::uint8_t, 16>;
using PasswordDigest = std::array<std::uint8_t, 32>;

// Sixteen bytes from the system's secure random source; nullopt when it cannot be used.
std::optional<PasswordSalt> DrawSalt();

// SHA-256 of the salt followed by the password's bytes.
PasswordDigest DigestOf(const PasswordSalt& salt, std::string_view password);

// Compares in constant time, so a wrong guess tells nothing of how close it was.
bool SameDigest(const PasswordDigest& a, const PasswordDigest& b);

} // namespace mironea::settings
