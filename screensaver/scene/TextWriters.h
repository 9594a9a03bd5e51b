// The scene's three fonts: board characters and music title, collected lines, written form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gfx/TextWriter.h"

namespace mironea::scene {

struct TextWriters {
    TextWriters();

    gfx::TextWriter CellWriter;
    gfx::TextWriter LineWriter;
    gfx::TextWriter WrittenFormWriter;

    // The stored font of the settings: its face for all three, and its style when one is stored.
    void ApplyFont(const std::string& faceName, std::optional<std::uint8_t> styleBits);
};

} // namespace mironea::scene
