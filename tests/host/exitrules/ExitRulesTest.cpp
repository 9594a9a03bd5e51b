// Which sequences of keys and mouse moves end the screensaver, with and without an exit password.
#include "screensaver/host/ExitRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mironea::host {
namespace {

using settings::PasswordState;

// One input for ExitRules; ch is read only for Press, and x and y only for Move.
struct Event {
    enum Kind { KeyDown, DeleteDown, Press, Move } kind;
    unsigned char ch = 0;
    int x = 0;
    int y = 0;
};

Event Key()
{
    return {Event::KeyDown};
}
Event Delete()
{
    return {Event::DeleteDown};
}
Event Press(unsigned char ch)
{
    return {Event::Press, ch};
}
Event Move(int x, int y)
{
    return {Event::Move, 0, x, y};
}

// Each character becomes a key-down followed by its key press, as a keyboard sends them, so n
// characters give 2n events.
std::vector<Event> Typed(const std::string& text)
{
    std::vector<Event> events;
    for (char ch : text) {
        events.push_back(Key());
        events.push_back(Press(static_cast<unsigned char>(ch)));
    }
    return events;
}

std::vector<Event> Then(std::vector<Event> first, const std::vector<Event>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The index of the first event that asks for the close, or -1.
int FirstClose(ExitRules& rules, const std::vector<Event>& events)
{
    // Stops at the first event answered true; later events are never fed, so the result is the
    // first close only.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        // Delete goes through OnKeyDown(true), every other key-down through OnKeyDown(false).
        bool close = e.kind == Event::KeyDown ? rules.OnKeyDown(false)
            : e.kind == Event::DeleteDown     ? rules.OnKeyDown(true)
            : e.kind == Event::Press          ? rules.OnKeyPress(e.ch)
                                              : rules.OnMouseMove(e.x, e.y);
        if (close)
            return static_cast<int>(i);
    }
    return -1;
}

struct Case {
    const char* name;
    std::vector<Event> events;
    // -1 when no event in the sequence should close.
    int closesAt;
};

TEST(ExitRules, NormalModeEndsOnAnyKeyOrARealMove)
{
    // Moves close only on leaving a 10-pixel box around the first recorded position on either
    // axis: the first move only records, 10 away stays, 11 closes. Drift counts from that first
    // position, not the previous move, so 100 to 106 to 110 stays and 111 closes.
    const Case cases[] = {
        {"Shift alone goes down", {Key()}, 0},
        {"Delete goes down", {Delete()}, 0},
        {"a character", {Press('a')}, 0},
        {"first move only records, however far", {Move(700, 500)}, -1},
        {"within 10 pixels on both axes", {Move(100, 100), Move(110, 110), Move(90, 90), Move(110, 90), Move(100, 100)},
            -1},
        {"11 to the right", {Move(100, 100), Move(111, 100)}, 1},
        {"11 to the left", {Move(100, 100), Move(89, 100)}, 1},
        {"11 down", {Move(100, 100), Move(100, 111)}, 1},
        {"11 up", {Move(100, 100), Move(100, 89)}, 1},
        {"drift adds up from the first position", {Move(100, 100), Move(106, 100), Move(110, 100), Move(111, 100)}, 3},
        {"recorded at the corner", {Move(0, 0), Move(10, 10), Move(0, 11)}, 2},
    };
    for (const Case& c : cases) {
        // A fresh ExitRules per case, so the recorded first position never carries over; an empty
        // PasswordState is normal mode.
        ExitRules rules(PasswordState{});
        EXPECT_EQ(FirstClose(rules, c.events), c.closesAt) << c.name;
        // Without a password the system's close request passes through.
        EXPECT_FALSE(rules.SwallowSystemClose()) << c.name;
    }
}

PasswordState HashedPassword(const std::string& password)
{
    // Stores the password length, a fresh salt and the digest of that salt with the password.
    auto salt = *settings::DrawSalt();
    return {
        true, settings::HashedPassword{static_cast<int>(password.size()), salt, settings::DigestOf(salt, password)}};
}

// The earlier form keeps the password as typed.
PasswordState EarlierPassword(const std::string& password)
{
    return {true, settings::EarlierFormPassword{password}};
}

TEST(ExitRules, PasswordModeEndsOnlyWhenTheWholeEntryIsThePassword)
{
    const std::vector<Event> password = Typed("Pw3!");
    // Typed gives two events per character, so "Pw3!" is 8 events and closes at index 7.
    const int last = static_cast<int>(password.size()) - 1;
    // Traced offsets: "x" is 2 events and Delete 1, so the password ends at 7 + 3 = 10; 100 z's
    // are 200 events and Delete sits at 200, so the close is at 201 + 7 = 208. Wrong characters,
    // Backspace or Delete mid-way leave an entry that is not exactly the password, so no close.
    const Case cases[] = {
        {"the password, at its last character", password, last},
        {"keys and big moves", {Key(), Move(0, 0), Move(700, 500), Key(), Move(10, 400)}, -1},
        {"a wrong character first", Then(Typed("x"), password), -1},
        {"Delete, then the password", Then(Then(Typed("x"), {Delete()}), password), last + 3},
        {"other case, as with Caps Lock", Typed("pW3!"), -1},
        {"Backspace does not repair", Then(Then(Typed("x"), {Key(), Press('\b')}), password), -1},
        {"Delete in the middle starts again", Then(Then(Typed("Pw"), {Delete()}), Typed("3!")), -1},
        {"only the start of the password", Typed("Pw3"), -1},
        {"after a long wrong entry, Delete and the password",
            Then(Then(Typed(std::string(100, 'z')), {Delete()}), password), 201 + last},
    };
    // Each case runs against the hashed and the earlier stored form; the variant index in the
    // message tells which one failed.
    for (const PasswordState& stored : {HashedPassword("Pw3!"), EarlierPassword("Pw3!")}) {
        for (const Case& c : cases) {
            ExitRules rules(stored);
            EXPECT_EQ(FirstClose(rules, c.events), c.closesAt) << c.name << ", form " << stored.ExitPassword.index();
            // In password mode the system close is swallowed in every case, whether or not the
            // password closed it.
            EXPECT_TRUE(rules.SwallowSystemClose()) << c.name;
        }
    }
}

TEST(ExitRules, PasswordModeWithoutAStoredPasswordFallsBackToNormalMode)
{
    // The password flag is set but nothing is stored, so the rules act as in normal mode: any key
    // closes and the system close passes.
    ExitRules rules(PasswordState{true, settings::NoPassword{}});
    EXPECT_FALSE(rules.SwallowSystemClose());
    EXPECT_TRUE(rules.OnKeyDown(false));
}

} // namespace
} // namespace mironea::host
