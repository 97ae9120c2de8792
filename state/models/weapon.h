#pragma once

#include "engine/task.h"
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

    // The names are also those of the weapon masters and of the battle's sound effects.
    enum class Kind {
        Sword = 0,
        LargeSword = 1,
        Fang = 2,
        ShortAxe = 3,
        Fang2 = 4,
        CloseFire = 5,
        CloseBomb = 6,
        Spear = 7,
        EnergyBomb = 8,
        Plant = 9,
        CloseBomb2 = 10,
        CloseDarkBomb = 11,
        Bow = 100,
        Ray = 101,
        Stone = 102,
        LongBomb = 150,
        RayBomb = 151,
        RayDark = 152,
        Axe = 200,
        RainbowLaser = 250,
        Fire = 300,
        DeathRupture = 996,
        SetDeathBomb = 997,
        DeathBomb = 998,
        Castle = 999,
        // No second weapon; never created.
        None = 1000,
    };

    // How the battle delivers an attack.
    enum class AttackType {
        CloseRange = 0,
        LongRange = 1,
        AroundRange = 2,
        LongBomb = 3,
        PenetratingRay = 4,
        DirectAttack = 5,
        SetDamageBomb = 98,
        DamageBomb = 99,
    };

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

// Member names of the kinds, in value order; "" for a value that is no member.
std::string_view ToString(Weapon::Kind kind);
bool FromName(std::string_view name, Weapon::Kind& kind);
std::string_view ToString(Weapon::AttackType type);
