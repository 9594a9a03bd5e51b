// Queues every sprite of one frame in painter's order and runs the snail's animation cycle.
#pragma once

#include <functional>

#include "platform/gfx/SpriteQueue.h"
#include "screensaver/play/GameState.h"
#include "screensaver/scene/TextureInventory.h"

namespace mironea::scene {

class FrameComposer {
public:
    // The clear is the caller's; processMessages and updateFlights run at their places in the order.
    void ComposeFrame(play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue, bool musicOn,
        const std::function<void()>& processMessages, const std::function<void()>& updateFlights);
};

} // namespace mironea::scene
