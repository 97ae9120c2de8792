/*
 * Supplies the names, constructors and colours of the dialog's stat rows; both colour choices give
 * white unless a stronger one is asked for.
 */
#include "state/models/param_data.h"

#include "engine/enum_names.h"
#include "state/util/color_extension.h"

#include <array>
#include <utility>

namespace {

constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

using Kind = ParamData::Kind;

constexpr std::array<engine::EnumName<Kind>, 12> KindNames = {{
    {Kind::Damage, "Damage"},
    {Kind::RangeDamage, "RangeDamage"},
    {Kind::AddDamage, "AddDamage"},
    {Kind::HP, "HP"},
    {Kind::AttackSpeed, "AttackSpeed"},
    {Kind::AfterAttackWaitTime, "AfterAttackWaitTime"},
    {Kind::Range, "Range"},
    {Kind::MoveSpeed, "MoveSpeed"},
    {Kind::Target, "Target"},
    {Kind::UnitCount, "UnitCount"},
    {Kind::DeathBombDamage, "DeathBombDamage"},
    {Kind::DeathRupture, "DeathRupture"},
}};

} // namespace

std::string_view ToString(ParamData::Kind kind) {
    return engine::NameOf(KindNames, kind);
}

ParamData::ParamData(Kind kindValue, std::string valueText, int grow, TextColor color)
    : kind(kindValue), value(std::move(valueText)), growPoint(grow), textColor_(color) {}

// Writes the number in decimal and delegates to the text constructor, so both ways of building a
// row set the same fields.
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
    // Reached by Normal and by a number outside the enum, since the switch has no default.
    return White;
}

engine::Color ParamData::GrowColor() const {
    // A gain of 0 or 1, or a negative one, stays white; 2 and 3 take the first colour below, 4 and
    // more the second.
    if (growPoint <= 1) {
        return White;
    }
    return ColorExtension::ToHex(growPoint <= 3 ? "#87cefa" : "#fa8072");
}
