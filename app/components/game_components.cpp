#include "app/components/game_components.h"

#include "battle/results/battle_components.h"
#include "presentation/dialog/dialog_components.h"
#include "presentation/ui/presentation_components.h"
#include "screens/screen_components.h"

namespace app {

void RegisterGameComponents(engine::templates::ComponentRegistry& registry) {
    RegisterPresentationComponents(registry);
    RegisterDialogComponents(registry);
    battle::RegisterBattleComponents(registry);
    screens::RegisterScreenComponents(registry);
}

} // namespace app
