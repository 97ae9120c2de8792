/*
 * Fills the help and spotlight slots of the shared battle hooks with Help and PartialFade; the
 * help handler keeps a reference to the world, which must outlive its use.
 */
#include "battle/scene/battle_presentation_hooks.h"

#include "battle/scene/battle_scene_hooks.h"
#include "presentation/fade/partial_fade.h"
#include "presentation/help/help.h"

namespace battle {

void RegisterBattlePresentationHooks(engine::World& world) {
    BattleSceneHooks& hooks = BattleSceneHooks::Instance();
    hooks.showHelp = [&world](HelpBit bit, std::function<void()> closed) {
        return Help::Show(world, bit, std::move(closed));
    };
    hooks.spotlight = [](engine::GameObject& target, std::function<void()> tapped) {
        PartialFade::Show(target, std::move(tapped));
    };
}

} // namespace battle
