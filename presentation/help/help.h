#pragma once

#include "state/models/help_bit.h"

#include <functional>

namespace engine {
class World;
}

// The first-time explanations: each help's talk plays once per saved game.
class Help {
public:
    // Plays the help's talk unless it was seen (or, with a condition, unless one of the
    // condition's helps was seen); the bit is saved before the talk opens, and callback runs after
    // the talk has closed. A help that is already seen does nothing. Asked for while another talk
    // is open, the help waits and plays when that talk has closed; the callbacks of both then run
    // once it has closed too. True when the talk opened or waits to.
    static bool Show(engine::World& world, HelpBit helpBit, std::function<void()> callback = {},
                     bool isForce = false, HelpBit condtion = HelpBit::None);
};
