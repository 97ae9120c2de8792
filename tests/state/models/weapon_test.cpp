/*
 * Pins down the table of weapon kinds and how a weapon comes by its kind: the asset's name decides
 * it, and the kind in turn decides attack type and angle. Timing values come from the loaded
 * master instead, so they are gone once the weapon has let go of it. The table tests need no
 * assets, while the creation tests write them first and finish the task before reading its result.
 */
#include "state/masters/weapon_master.h"
#include "state/models/weapon.h"
#include "tests/state/masters/monster_content_fixture.h"

namespace {

using Kind = Weapon::Kind;
using Type = Weapon::AttackType;

struct KindCase {
    std::string_view name;
    int value;
    Type attackType;
    float angle;
};

// The angle cannot be worked out from the attack type: Spear, Plant and Sword are all CloseRange
// with 90, 0 and -90. A new kind needs both values stated.
constexpr KindCase AllKinds[] = {
    {"Sword", 0, Type::CloseRange, -90},
    {"LargeSword", 1, Type::CloseRange, -90},
    {"Fang", 2, Type::CloseRange, -90},
    {"ShortAxe", 3, Type::CloseRange, -90},
    {"Fang2", 4, Type::CloseRange, -90},
    {"CloseFire", 5, Type::CloseRange, -90},
    {"CloseBomb", 6, Type::CloseRange, -90},
    {"Spear", 7, Type::CloseRange, 90},
    {"EnergyBomb", 8, Type::CloseRange, -90},
    {"Plant", 9, Type::CloseRange, 0},
    {"CloseBomb2", 10, Type::CloseRange, -90},
    {"CloseDarkBomb", 11, Type::CloseRange, -90},
    {"Bow", 100, Type::LongRange, 90},
    {"Ray", 101, Type::LongRange, 90},
    {"Stone", 102, Type::LongRange, 90},
    {"LongBomb", 150, Type::LongBomb, 90},
    {"RayBomb", 151, Type::LongBomb, -90},
    {"RayDark", 152, Type::LongBomb, -90},
    {"Axe", 200, Type::AroundRange, 0},
    {"RainbowLaser", 250, Type::PenetratingRay, 90},
    {"Fire", 300, Type::DirectAttack, 0},
    {"DeathRupture", 996, Type::DamageBomb, 0},
    {"SetDeathBomb", 997, Type::SetDamageBomb, 0},
    {"DeathBomb", 998, Type::DamageBomb, 0},
    {"Castle", 999, Type::LongRange, 180},
    {"None", 1000, Type::CloseRange, 0},
};

TEST(WeaponKindTest, EveryKindWithItsValueAttackTypeAndAngle) {
    for (const auto& c : AllKinds) {
        // Starting from None makes a FromName that reports success without writing show up in each
        // row but the last, None itself.
        Kind kind = Kind::None;
        ASSERT_TRUE(FromName(c.name, kind)) << c.name;
        EXPECT_EQ(static_cast<int>(kind), c.value) << c.name;
        EXPECT_EQ(ToString(kind), c.name);
        EXPECT_EQ(Weapon::AttackTypeOf(kind), c.attackType) << c.name;
        EXPECT_EQ(Weapon::AngleOf(kind), c.angle) << c.name;
    }
}

TEST(WeaponKindTest, AValueOrNameOutsideTheTable) {
    // These values lie before, between and after the table's entries. They get the same attack
    // type and angle as None, but an empty name.
    for (int value : {-1, 12, 99, 500, 1001}) {
        const auto kind = static_cast<Kind>(value);
        EXPECT_EQ(Weapon::AttackTypeOf(kind), Type::CloseRange) << value;
        EXPECT_EQ(Weapon::AngleOf(kind), 0.0f) << value;
        EXPECT_EQ(ToString(kind), "") << value;
    }
    // Bow is set beforehand so that a failed lookup which wrote a default would be noticed. The
    // lookup also minds case: "bow" is not found.
    Kind kind = Kind::Bow;
    EXPECT_FALSE(FromName("Laser", kind));
    EXPECT_FALSE(FromName("bow", kind));
    EXPECT_EQ(kind, Kind::Bow) << "unchanged";
}

TEST(WeaponKindTest, OnlyFlyingAttacksAreLongWeapons) {
    const std::pair<Type, bool> cases[] = {
        {Type::CloseRange, false},    {Type::LongRange, true},      {Type::AroundRange, false},
        {Type::LongBomb, true},       {Type::PenetratingRay, true}, {Type::DirectAttack, false},
        {Type::SetDamageBomb, false}, {Type::DamageBomb, false},
    };
    for (const auto& [type, isLong] : cases) {
        EXPECT_EQ(WeaponAttackType::IsLongWeapon(type), isLong) << ToString(type);
    }
}

TEST(WeaponMasterTest, TheKindFollowsTheAssetName) {
    // One master is renamed for each case, so its kind must be derived from the current name. An
    // unknown name falls back to Sword, not to None.
    WeaponMaster master;
    const std::tuple<std::string, Kind> cases[] = {
        {"Bow", Kind::Bow}, {"Castle", Kind::Castle}, {"Laser", Kind::Sword}, {"", Kind::Sword}};
    for (const auto& [name, kind] : cases) {
        master.name = name;
        EXPECT_EQ(master.kind(), kind) << name;
        EXPECT_EQ(master.GetMasterName(), name);
    }
}

class WeaponTest : public MonsterContentTest {};

TEST_F(WeaponTest, AWeaponIsBoundToTheMasterOfItsKind) {
    WriteWeapon("Bow",
                R"({"damageTiming": 35, "attackTime": 1.25, "animationPrefab": "Prefabs/Weapon/Arrow"})");
    WriteWeapon("Castle");
    // The asset exists although its name is no kind, so creation succeeds and the weapon behaves
    // as a Sword, with its angle of -90.
    WriteWeapon("Laser");

    auto bowTask = Weapon::Create("Bow");
    Finish(bowTask);
    const auto bow = bowTask.Get();
    EXPECT_EQ(bow->assetName, "Assets/Model/Weapon/Bow.asset");
    EXPECT_EQ(bow->GetKind(), Kind::Bow);
    EXPECT_EQ(bow->GetAttackType(), Type::LongRange);
    EXPECT_EQ(bow->GetAngle(), 90.0f);
    EXPECT_EQ(bow->DamageTiming(), 35);
    EXPECT_FLOAT_EQ(bow->AttackTime(), 1.25f);
    EXPECT_EQ(bow->Master()->animationPrefab, "Prefabs/Weapon/Arrow");

    auto castleTask = Weapon::Create("Castle");
    Finish(castleTask);
    const auto castle = castleTask.Get();
    EXPECT_EQ(castle->GetAngle(), 180.0f);
    EXPECT_EQ(castle->DamageTiming(), 60) << "authored defaults";
    EXPECT_FLOAT_EQ(castle->AttackTime(), 0.8f);

    auto unknownTask = Weapon::Create("Laser");
    Finish(unknownTask);
    const auto unknown = unknownTask.Get();
    EXPECT_EQ(unknown->GetKind(), Kind::Sword);
    EXPECT_EQ(unknown->GetAttackType(), Type::CloseRange);
    EXPECT_EQ(unknown->GetAngle(), -90.0f);

    // Afterwards the weapon has no master, and reading a value from it throws instead of following
    // a null pointer.
    bow->DestroyAddressableAssets();
    EXPECT_EQ(bow->Master(), nullptr);
    EXPECT_THROW(bow->DamageTiming(), std::logic_error);
}

TEST_F(WeaponTest, AMissingWeaponMasterFailsTheCreation) {
    auto task = Weapon::Create("Spear");
    // The error is kept in the task: Finish returns normally and Get throws. This differs from
    // creating a monster by an unknown name, which gives null.
    Finish(task);
    EXPECT_THROW(task.Get(), std::runtime_error);
    EXPECT_TRUE(Model::PooLResourceMasters.empty());
}

} // namespace
