/*
 * Builds a screen's objects from its declared templates. The canvas comes first because header and
 * footer are made under it, and the lift comes last because it needs both the main panel and the
 * footer.
 */
#include "presentation/ui/screen_registration.h"

#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "presentation/ui/banner_lift.h"

#include <string>

namespace {

constexpr std::string_view MainPanelName = "MainPanel";

// Looks at direct children only and returns the first with that name, or null.
engine::GameObject* ChildNamed(const engine::GameObject& parent, std::string_view name) {
    for (engine::GameObject* child : parent.Children()) {
        if (child->Name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

void ScreenRegistration::Build(engine::World& world) const {
    engine::GameObject* canvas = engine::templates::InstantiateAddress(world, std::string(templateAddress));
    if (canvas == nullptr) {
        return;
    }
    if (!chrome.header.empty()) {
        engine::templates::InstantiateAddress(world, std::string(chrome.header), canvas);
    }
    engine::GameObject* footer =
        chrome.footer.empty()
            ? nullptr
            : engine::templates::InstantiateAddress(world, std::string(chrome.footer), canvas);
    engine::GameObject* mainPanel = ChildNamed(*canvas, MainPanelName);
    // A screen without a main panel gets no lift, and without a footer the lift moves the panel
    // alone.
    if (ShowsBanner() && mainPanel != nullptr) {
        BannerLift& lift = mainPanel->AddComponent<BannerLift>();
        if (footer != nullptr) {
            lift.footer = footer->GetComponent<engine::ui::RectTransform>();
        }
    }
}
