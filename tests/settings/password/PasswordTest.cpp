// The password's character set, its salted digest and the test of a typed sequence.
#include "screensaver/settings/Hex.h"
#include "screensaver/settings/PasswordChars.h"
#include "screensaver/settings/PasswordDigest.h"
#include "screensaver/settings/StoredPassword.h"

#include <gtest/gtest.h>

#include <string>

namespace mironea::settings {
namespace {

// Each byte is checked on its own. The table covers both ends of the accepted range ('!' and '~'),
// the two printable characters that are refused (space and '*'), control bytes, DEL and bytes
// above 0x7F.
TEST(PasswordChars, AcceptsPrintableAsciiWithoutSpaceAndAsterisk)
{
    struct Case {
        unsigned char ch;
        bool accepted;
    };
    const Case cases[] = {
        {'!', true}, {'~', true}, {'a', true}, {'Z', true}, {'0', true}, {')', true}, {'+', true}, {'*', false},
        {' ', false}, {0x7F, false}, {'\b', false}, {'\0', false}, {0xB1, false}, // half-width katakana in Shift-JIS
        {0x82, false}, // lead byte of a full-width character
    };
    // The failure message prints the byte as a number, because several of the cases are not
    // printable.
    for (const Case& c : cases)
        EXPECT_EQ(IsPasswordChar(c.ch), c.accepted) << "byte " << int(c.ch);
}

// An empty string is refused even though it holds no bad character. One refused byte anywhere
// spoils the whole password.
TEST(PasswordChars, AcceptablePasswordIsNonEmptyAndWhollyAccepted)
{
    EXPECT_TRUE(IsAcceptablePassword("x"));
    EXPECT_TRUE(IsAcceptablePassword("Pass~1!"));
    EXPECT_FALSE(IsAcceptablePassword(""));
    EXPECT_FALSE(IsAcceptablePassword("abc*"));
    EXPECT_FALSE(IsAcceptablePassword("ab c"));
}

// The 16 salt bytes use every hex digit, so the round trip checks the encoding of each nibble
// value.
TEST(Hex, RoundTripsAndRefusesAnythingButExactLowercase)
{
    const PasswordSalt salt{
        0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const std::string text = ToLowerHex(salt);
    EXPECT_EQ(text, "00112233445566778899aabbccddeeff");
    EXPECT_EQ(ParseLowerHex<16>(text), salt);

    // The bad inputs are one digit short (31), one digit too many (33), capitals, a non-hex last
    // digit and the empty string. Each must give an empty optional rather than a partial result.
    for (std::string bad : {text.substr(1), text + "0", std::string("00112233445566778899AABBCCDDEEFF"),
             std::string("00112233445566778899aabbccddeefg"), std::string()})
        EXPECT_FALSE(ParseLowerHex<16>(bad)) << bad;
}

TEST(PasswordDigest, IsSha256OfSaltThenPassword)
{
    // This is dereferenced without a check because the literal is known to parse. The digest
    // covers the salt bytes first, then the password's characters.
    auto salt = *ParseLowerHex<16>("00112233445566778899aabbccddeeff");
    // Reference value from an independent SHA-256 tool.
    EXPECT_EQ(
        ToLowerHex(DigestOf(salt, "Mironea1")), "795fe1cc500dce35ae6a8accedd4c87dcb2c5ee8fe05a42ea7aae3e43568e609");
}

// If two draws came out equal, the salt would not vary between registrations. The ASSERT stops the
// test before a failed draw is dereferenced.
TEST(PasswordDigest, SaltsAreDrawnAnew)
{
    auto first = DrawSalt();
    auto second = DrawSalt();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
}

// Builds the hashed form with a freshly drawn salt. chrCount is passed separately so that a test
// can store a length that disagrees with the password.
HashedPassword Hashed(const std::string& password, int chrCount)
{
    auto salt = *DrawSalt();
    return {chrCount, salt, DigestOf(salt, password)};
}

// Both stored forms must give the same answers: case matters, and a prefix, an extension, a
// leading extra character, a substituted character or empty input all fail.
TEST(PasswordMatches, TheWholeSequenceMustBeThePassword)
{
    struct Case {
        const char* typed;
        bool matches;
    };
    const Case cases[] = {
        {"Pw3!", true},
        {"pW3!", false},
        {"Pw3", false},
        {"Pw3!!", false},
        {"xPw3!", false},
        {"Pw3?", false},
        {"", false},
    };
    // The variant index in the failure message tells which stored form gave the wrong answer.
    const StoredPassword forms[] = {Hashed("Pw3!", 4), EarlierFormPassword{"Pw3!"}};
    for (const StoredPassword& stored : forms)
        for (const Case& c : cases)
            EXPECT_EQ(PasswordMatches(stored, c.typed), c.matches) << "form " << stored.index() << " typed " << c.typed;
}

TEST(PasswordMatches, HashedFormNeedsTheStoredLengthAndNoPasswordMatchesNothing)
{
    // A count that disagrees with the digest's password can never be met.
    EXPECT_FALSE(PasswordMatches(Hashed("Pw3!", 3), "Pw3!"));
    EXPECT_FALSE(PasswordMatches(Hashed("Pw3!", 5), "Pw3!"));
    // NoPassword never matches, so even an empty typed sequence does not unlock it.
    EXPECT_FALSE(PasswordMatches(NoPassword{}, ""));
    EXPECT_FALSE(PasswordMatches(NoPassword{}, "anything"));
}

} // namespace
} // namespace mironea::settings
