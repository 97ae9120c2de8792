/*
 * Points the rules' showHelp hook at Help::Show, capturing the given world by reference.
 */
#include "presentation/help/help_hooks.h"

#include "presentation/help/help.h"
#include "state/hooks/game_hooks.h"

namespace presentation {

void RegisterHelpHooks(engine::World& world) {
    GameHooks::Instance().showHelp = [&world](HelpBit bit) { Help::Show(world, bit); };
}

} // namespace presentation
