// Queues every sprite of one frame in painter's order.
#pragma once

#include "platform/gfx/SpriteQueue.h"
#include "screensaver/play/GameState.h"
#include "screensaver/scene/SceneLayout.h"
#include "screensaver/scene/TextureInventory.h"

namespace mironea::scene {

class FrameComposer {
public:
    // Reads the state and queues; what moves has moved before (the game's AdvanceFrame). The clear is the caller's.
    void ComposeFrame(const play::GameState& state, const SceneLayout& layout, TextureInventory& textures,
        gfx::SpriteQueue& queue, bool musicOn);
};

} // namespace mironea::scene
