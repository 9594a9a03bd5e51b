// The scene's pixel layout: the board and the collected lines (which the game reads to fly
// characters), the snail on its leaf, the written form and the music title.
#pragma once

#include "screensaver/play/BoardLayout.h"
#include "screensaver/scene/TextWriters.h"
#include "screensaver/scene/TextureInventory.h"

namespace mironea::scene {

struct SceneLayout {
    play::BoardLayout Board;

    // From the top-left corner of the snail's leaf to the snail's.
    static constexpr play::Point SnailOffset{10, 5};
    // The written form's first line, centred; the others follow below it.
    static constexpr int WrittenFormTop = 250;
    // Between lines stacked under each other, and between the music title and the bottom edge.
    static constexpr int LineGap = 3;
};

// The board centred on the 800 × 600 scene, 70 pixels below its top; the two collected lines at
// its top-left, stacked at the line writer's text height.
SceneLayout LayOutScene(int leafWidth, int leafHeight, int lineHeight);

// The scene as the start-up finds it: the leaf picture's size, and the line writer's height
// measured on the probe text "あああ" rendered into collected line 0.
SceneLayout LayOutScene(TextureInventory& textures, TextWriters& writers);

} // namespace mironea::scene
