// The salted SHA-256 that the hashed form of the exit password keeps.
#include "screensaver/settings/PasswordDigest.h"

#include <sodium.h>

namespace mironea::settings {

namespace {

bool SodiumReady()
{
    // The static is initialised only once. sodium_init returns 1 when the library is already set
    // up and -1 on failure, so any value of 0 or more means ready.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::optional<PasswordSalt> DrawSalt()
{
    // The library is not ready, so no salt is drawn at all.
    if (!SodiumReady())
        return std::nullopt;
    PasswordSalt salt{};
    randombytes_buf(salt.data(), salt.size());
    return salt;
}

PasswordDigest DigestOf(const PasswordSalt& salt, std::string_view password)
{
    // This is called for the one-time setup only; its result is ignored, and the digest is
    // computed either way.
    SodiumReady();
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    crypto_hash_sha256_update(&state, salt.data(), salt.size());
    crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(password.data()), password.size());
    PasswordDigest digest{};
    crypto_hash_sha256_final(&state, digest.data());
    // This wipes the hash state, which has absorbed the password, before the stack frame is left.
    sodium_memzero(&state, sizeof state);
    return digest;
}

bool SameDigest(const PasswordDigest& a, const PasswordDigest& b)
{
    // crypto_verify_32 compares exactly 32 bytes, the size of PasswordDigest, and returns 0 only
    // when they all match.
    return crypto_verify_32(a.data(), b.data()) == 0;
}

} // namespace mironea::settings
