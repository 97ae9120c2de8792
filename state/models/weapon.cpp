#include "state/models/weapon.h"

#include "state/masters/resource_master.h"
#include "state/masters/weapon_master.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

struct KindRow {
    Weapon::Kind kind;
    std::string_view name;
    Weapon::AttackType attackType;
    float angle;
};

using Kind = Weapon::Kind;
using Type = Weapon::AttackType;

// In value order: a master's kind is the first member named like it.
constexpr std::array<KindRow, 26> KindRows = {{
    {Kind::Sword, "Sword", Type::CloseRange, -90.0f},
    {Kind::LargeSword, "LargeSword", Type::CloseRange, -90.0f},
    {Kind::Fang, "Fang", Type::CloseRange, -90.0f},
    {Kind::ShortAxe, "ShortAxe", Type::CloseRange, -90.0f},
    {Kind::Fang2, "Fang2", Type::CloseRange, -90.0f},
    {Kind::CloseFire, "CloseFire", Type::CloseRange, -90.0f},
    {Kind::CloseBomb, "CloseBomb", Type::CloseRange, -90.0f},
    {Kind::Spear, "Spear", Type::CloseRange, 90.0f},
    {Kind::EnergyBomb, "EnergyBomb", Type::CloseRange, -90.0f},
    {Kind::Plant, "Plant", Type::CloseRange, 0.0f},
    {Kind::CloseBomb2, "CloseBomb2", Type::CloseRange, -90.0f},
    {Kind::CloseDarkBomb, "CloseDarkBomb", Type::CloseRange, -90.0f},
    {Kind::Bow, "Bow", Type::LongRange, 90.0f},
    {Kind::Ray, "Ray", Type::LongRange, 90.0f},
    {Kind::Stone, "Stone", Type::LongRange, 90.0f},
    {Kind::LongBomb, "LongBomb", Type::LongBomb, 90.0f},
    {Kind::RayBomb, "RayBomb", Type::LongBomb, -90.0f},
    {Kind::RayDark, "RayDark", Type::LongBomb, -90.0f},
    {Kind::Axe, "Axe", Type::AroundRange, 0.0f},
    {Kind::RainbowLaser, "RainbowLaser", Type::PenetratingRay, 90.0f},
    {Kind::Fire, "Fire", Type::DirectAttack, 0.0f},
    {Kind::DeathRupture, "DeathRupture", Type::DamageBomb, 0.0f},
    {Kind::SetDeathBomb, "SetDeathBomb", Type::SetDamageBomb, 0.0f},
    {Kind::DeathBomb, "DeathBomb", Type::DamageBomb, 0.0f},
    {Kind::Castle, "Castle", Type::LongRange, 180.0f},
    {Kind::None, "None", Type::CloseRange, 0.0f},
}};

constexpr std::array<std::pair<Type, std::string_view>, 8> AttackTypeNames = {{
    {Type::CloseRange, "CloseRange"},
    {Type::LongRange, "LongRange"},
    {Type::AroundRange, "AroundRange"},
    {Type::LongBomb, "LongBomb"},
    {Type::PenetratingRay, "PenetratingRay"},
    {Type::DirectAttack, "DirectAttack"},
    {Type::SetDamageBomb, "SetDamageBomb"},
    {Type::DamageBomb, "DamageBomb"},
}};

const KindRow* RowOf(Kind kind) {
    const auto found = std::ranges::find(KindRows, kind, &KindRow::kind);
    return found == KindRows.end() ? nullptr : &*found;
}

} // namespace

std::string_view ToString(Weapon::Kind kind) {
    const KindRow* row = RowOf(kind);
    return row == nullptr ? std::string_view{} : row->name;
}

bool FromName(std::string_view name, Weapon::Kind& kind) {
    const auto found = std::ranges::find(KindRows, name, &KindRow::name);
    if (found == KindRows.end()) {
        return false;
    }
    kind = found->kind;
    return true;
}

std::string_view ToString(Weapon::AttackType type) {
    const auto found = std::ranges::find(AttackTypeNames, type, &std::pair<Type, std::string_view>::first);
    return found == AttackTypeNames.end() ? std::string_view{} : found->second;
}

Weapon::AttackType Weapon::AttackTypeOf(Kind kind) {
    const KindRow* row = RowOf(kind);
    return row == nullptr ? AttackType::CloseRange : row->attackType;
}

float Weapon::AngleOf(Kind kind) {
    const KindRow* row = RowOf(kind);
    return row == nullptr ? 0.0f : row->angle;
}

void Weapon::AfterLoadWithInit(const std::shared_ptr<IResourceMaster>& master) {
    weaponMaster_ = std::dynamic_pointer_cast<WeaponMaster>(master);
}

engine::Task<std::shared_ptr<IResourceMaster>> Weapon::MasterLoad() {
    co_return co_await ResourceMaster::Create<WeaponMaster>(assetName.value_or(""));
}

engine::Task<std::shared_ptr<Weapon>> Weapon::Create(std::string name) {
    auto weapon = std::make_shared<Weapon>();
    co_await weapon->SetMaster(std::move(name));
    co_return weapon;
}

Weapon::Kind Weapon::GetKind() const {
    return weaponMaster_ ? weaponMaster_->kind() : Kind::Sword;
}

Weapon::AttackType Weapon::GetAttackType() const {
    return AttackTypeOf(GetKind());
}

float Weapon::GetAngle() const {
    return AngleOf(GetKind());
}

const WeaponMaster& Weapon::BoundMaster() const {
    if (!weaponMaster_) {
        throw std::logic_error("weapon " + assetName.value_or("") + " has no master bound");
    }
    return *weaponMaster_;
}

int Weapon::DamageTiming() const {
    return BoundMaster().damageTiming;
}

float Weapon::AttackTime() const {
    return BoundMaster().attackTime;
}
