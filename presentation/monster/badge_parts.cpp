/*
 * Shows, updates and removes the badge under a target object. The string Show reuses the badge
 * that FindBadgeParts returns and makes one only when there is none, so repeated calls keep a
 * single badge. The number Show passes nonzero values on to it and destroys the badge for 0.
 */
#include "presentation/monster/badge_parts.h"

#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "state/util/color_extension.h"
#include "state/util/util.h"

BadgeParts* BadgeParts::Show(const std::string& value, engine::GameObject& target, BadgeColor colorType) {
    BadgeParts* badge = FindBadgeParts(target);
    if (badge == nullptr) {
        badge = Create(target);
    }
    if (badge == nullptr) {
        return nullptr;
    }
    if (auto* image = badge->badgeImage.Get()) {
        // White is set explicitly because a reused badge may still be green from an earlier call.
        image->color =
            colorType == BadgeColor::Green ? ColorExtension::ToHex(GreenColor) : engine::Color{1, 1, 1, 1};
    }
    if (auto* label = badge->text.Get()) {
        label->SetText(value);
    }
    return badge;
}

BadgeParts* BadgeParts::Show(int value, engine::GameObject& target, BadgeColor colorType) {
    if (value != 0) {
        return Show(std::to_string(value), target, colorType);
    }
    if (BadgeParts* badge = FindBadgeParts(target)) {
        target.GetWorld().Destroy(badge->GetGameObject());
    }
    return nullptr;
}

// Goes through Show, so unlike the other overload it reuses an existing badge.
BadgeParts* BadgeParts::Create(const std::string& value, engine::GameObject& target) {
    return Show(value, target, BadgeColor::Normal);
}

BadgeParts* BadgeParts::Create(engine::GameObject& target) {
    engine::GameObject* made =
        engine::templates::InstantiateBuiltIn(target.GetWorld(), TemplateName, &target);
    BadgeParts* badge = made != nullptr ? made->GetComponent<BadgeParts>() : nullptr;
    // FindBadgeParts could never find an object without the component, so it is destroyed instead
    // of staying under the target.
    if (made != nullptr && badge == nullptr) {
        Util::ErrorLog(std::string(TemplateName) + ": the template has no BadgeParts on its root");
        target.GetWorld().Destroy(*made);
    }
    return badge;
}

BadgeParts* BadgeParts::FindBadgeParts(const engine::GameObject& target) {
    for (engine::GameObject* child : target.Children()) {
        // A badge removed by a count of 0 may still be listed as a child; skipping it lets the
        // next Show make a new one.
        if (auto* badge = child->GetComponent<BadgeParts>(); badge != nullptr && !child->Destroying()) {
            return badge;
        }
    }
    return nullptr;
}
