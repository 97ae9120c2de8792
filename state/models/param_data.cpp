#include "state/models/param_data.h"

#include "state/util/color_extension.h"

#include <array>
#include <utility>

namespace {

constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

constexpr std::array<std::string_view, 12> KindNames = {
    "Damage", "RangeDamage", "AddDamage", "HP",        "AttackSpeed",     "AfterAttackWaitTime",
    "Range",  "MoveSpeed",   "Target",    "UnitCount", "DeathBombDamage", "DeathRupture",
};

} // namespace

std::string_view ToString(ParamData::Kind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < KindNames.size() ? KindNames[index] : std::string_view{};
}

ParamData::ParamData(Kind kindValue, std::string valueText, int grow, TextColor color)
    : kind(kindValue), value(std::move(valueText)), growPoint(grow), textColor_(color) {}

ParamData::ParamData(Kind kindValue, int valueNumber, int grow, TextColor color)
    : ParamData(kindValue, std::to_string(valueNumber), grow, color) {}

engine::Color ParamData::GetColor(TextColor color) {
    switch (color) {
    case TextColor::Red:
        return ColorExtension::Red();
    case TextColor::Gold:
        return ColorExtension::Gold();
    case TextColor::Normal:
        break;
    }
    return White;
}

engine::Color ParamData::GrowColor() const {
    if (growPoint <= 1) {
        return White;
    }
    return ColorExtension::ToHex(growPoint <= 3 ? "#87cefa" : "#fa8072");
}
