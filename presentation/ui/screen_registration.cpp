#include "presentation/ui/screen_registration.h"

#include "engine/game_object.h"
#include "engine/templates/template_loader.h"

#include <string>

void ScreenRegistration::Build(engine::World& world) const {
    engine::GameObject* canvas = engine::templates::InstantiateAddress(world, std::string(templateAddress));
    if (canvas == nullptr) {
        return;
    }
    for (const std::string_view part : {chrome.header, chrome.footer}) {
        if (!part.empty()) {
            engine::templates::InstantiateAddress(world, std::string(part), canvas);
        }
    }
}
