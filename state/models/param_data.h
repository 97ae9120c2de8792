#pragma once

#include "engine/color.h"

#include <string>

// One stat row of the monster dialog: which stat, its value as shown and the gain at the next level.
class ParamData {
public:
    enum class Kind {
        Damage = 0,
        RangeDamage = 1,
        AddDamage = 2,
        HP = 3,
        AttackSpeed = 4,
        AfterAttackWaitTime = 5,
        Range = 6,
        MoveSpeed = 7,
        Target = 8,
        UnitCount = 9,
        DeathBombDamage = 10,
        DeathRupture = 11,
    };

    enum class TextColor {
        Normal = 0,
        Gold = 1,
        Red = 2,
    };

    Kind kind = Kind::HP;
    std::string value;
    // 0 for stats that do not grow.
    int growPoint = 0;

    ParamData() = default;
    ParamData(Kind kindValue, std::string valueText, int grow, TextColor color);
    ParamData(Kind kindValue, int valueNumber, int grow, TextColor color);

    TextColor GetTextColor() const { return textColor_; }
    engine::Color GetColor() const { return GetColor(textColor_); }
    static engine::Color GetColor(TextColor color);
    // Colour of the growth figure: larger gains stand out more.
    engine::Color GrowColor() const;

    friend bool operator==(const ParamData&, const ParamData&) = default;

private:
    TextColor textColor_ = TextColor::Normal;
};

std::string_view ToString(ParamData::Kind kind);
