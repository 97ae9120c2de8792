#pragma once

#include "engine/task.h"
#include "state/masters/weapon_kinds.h"
#include "state/models/model.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class WeaponMaster;

// The weapon of one attack in a battle (a monster's, a castle's, a death bomb): bound to the
// weapon master named after its kind. It lives for one battle and is never written to a file.
class Weapon : public PersistedModel<Weapon> {
public:
    static constexpr std::string_view ClassName = "Weapon";

    using Kind = state::WeaponKind;
    using AttackType = state::AttackType;

    // Nothing of its own is persisted: a weapon is never written.
    template <class Self, class Io> static void Persist(Self& self, Io& io) { PersistBase(self, io); }

    void AfterLoadWithInit(const std::shared_ptr<IResourceMaster>& master) override;
    engine::Task<std::shared_ptr<IResourceMaster>> MasterLoad() override;

    // A weapon bound to "Assets/Model/Weapon/" + name + ".asset", once the master has loaded.
    // Throws when that master cannot be loaded.
    static engine::Task<std::shared_ptr<Weapon>> Create(std::string name);

    void BeforeDestroyAddressableAssets() override { weaponMaster_.reset(); }

    const std::shared_ptr<WeaponMaster>& Master() const { return weaponMaster_; }
    // Sword while no master is bound.
    Kind GetKind() const;
    AttackType GetAttackType() const;
    // Degrees the battle adds to the aiming angle to turn the weapon's sprite.
    float GetAngle() const;
    int DamageTiming() const;
    float AttackTime() const;

    static AttackType AttackTypeOf(Kind kind);
    static float AngleOf(Kind kind);

private:
    const WeaponMaster& BoundMaster() const;

    std::shared_ptr<WeaponMaster> weaponMaster_;
};
