#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>
#include <string_view>

// The count badge on a button, made from a built-in template as a direct child of the button.
class BadgeParts final : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Prefabs/Parts/BadgeParts";
    static constexpr std::string_view GreenColor = "#80EF3C";

    enum class BadgeColor { Normal = 0, Green = 1 };

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> badgeImage;

    // Finds the target's badge or makes one, then sets its colour and text. Null when the
    // template cannot be made.
    static BadgeParts* Show(const std::string& value, engine::GameObject& target,
                            BadgeColor colorType = BadgeColor::Normal);
    // 0 removes the badge (and makes none); any other number shows in decimal.
    static BadgeParts* Show(int value, engine::GameObject& target, BadgeColor colorType = BadgeColor::Normal);
    static BadgeParts* Create(const std::string& value, engine::GameObject& target);
    // A new badge under the target, without looking for one already there.
    static BadgeParts* Create(engine::GameObject& target);
    // The first direct child carrying a badge that is not on its way out.
    static BadgeParts* FindBadgeParts(const engine::GameObject& target);
};
