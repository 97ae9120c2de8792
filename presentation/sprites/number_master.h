#pragma once

#include "engine/asset_reference.h"
#include "engine/json_fields.h"
#include "engine/routine.h"
#include "engine/sprites/sprite_atlas.h"
#include "engine/task.h"
#include "engine/vector.h"
#include "state/masters/i_resource_master.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// The ten digit sprites of one number style ("0" to "9" in its atlas, all of one size) and the
// pop-up that shows a number rising, dropping to the lower right, holding and fading out.
class NumberMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "NumberMaster";
    static constexpr std::string_view Folder = "Assets/Model/Animation/Number/";

    enum class Kind { None = 0, Damage = 1, AttributeDamage = 2, HealHP = 3, HealMP = 4 };

    // The digit atlas's address.
    engine::AssetReference numberSpriteAtlas;

    static std::string AddressOf(Kind kind);
    static engine::Task<std::shared_ptr<NumberMaster>> Create(Kind kind);
    bool IsEqual(Kind kind) const;

    // One digit ("Number") under target: digit 0 (the ones) half a digit left of the target's
    // origin, each further digit one width further left, one digit height up.
    engine::GameObject& CreateNumber(int digit, int number, engine::GameObject& target) const;
    // The pop-up ("Numbers") on the area; a negative value shows as 0. It copies the sprites it
    // needs, so it outlives the master.
    engine::Routine ShowRightDownNumerEnumerator(int value, engine::GameObject& renderAreaObject,
                                                 float animationTimeSpeed = 1) const;

    // A digit's sprite address; empty when the atlas lacks it.
    std::string DigitSprite(int number) const;

    void ReadFields(engine::JsonFields& fields) override;

private:
    const engine::sprites::SpriteAtlas& Atlas() const;
};

std::string_view ToString(NumberMaster::Kind kind);
bool FromName(std::string_view name, NumberMaster::Kind& kind);
