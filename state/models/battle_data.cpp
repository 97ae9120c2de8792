/*
 * Keeps the summon points and the loaded assets of one battle. Both sides gain points at the same
 * rate; one pool is spent through IsUseSummonPoint, the enemy's through GetCreateMonster, which
 * also advances the group cursor. AddUseBattleWeapon has to collect the weapon kinds before
 * LoadWeaponSoundEffect runs, and PlaySound then finds the loaded sounds by name. Destroy walks
 * the monsters and sounds gathered on the way and releases their assets.
 */
#include "state/models/battle_data.h"

#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/masters/castle_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/resource_master.h"
#include "state/models/monster.h"
#include "state/services/services.h"
#include "state/util/util.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float MaxPoint = static_cast<float>(GameSettings::MaxBattleSummonnPoint);

} // namespace

std::string BattleData::SummonPointStr() const {
    const int whole = static_cast<int>(summonPoint_);
    // Cut off, not rounded, so a point never shows before it is reached: 3.75 gives whole 3 and
    // tenths 7.
    const int tenths = static_cast<int>((summonPoint_ - static_cast<float>(whole)) * 10.0f);
    return std::to_string(whole) + ".<size=18>" + std::to_string(tenths) + "</size>";
}

float BattleData::SummonPointBar() const {
    // The fraction of a whole-number maximum is 0, which would draw a full pool as an empty bar.
    if (summonPoint_ >= MaxPoint) {
        return 1.0f;
    }
    return summonPoint_ - std::trunc(summonPoint_);
}

void BattleData::UpdatSummonPoint(float frameSeconds, bool doublePoint) {
    float gain = frameSeconds * GameSettings::SummonPointPoolTime;
    if (doublePoint) {
        gain *= 2.0f;
    }
    enemySummonPoint = std::min(enemySummonPoint + gain, MaxPoint);
    const float old = summonPoint_;
    summonPoint_ = std::min(old + gain, MaxPoint);
    // True only for an update that changes the whole number: 2.95 to 3.05 sets it, 3.05 to 3.15
    // clears it.
    isChangeSummonPoint = static_cast<int>(old) != static_cast<int>(summonPoint_);
}

bool BattleData::IsUseSummonPoint(float cost) {
    if (summonPoint_ < cost) {
        return false;
    }
    summonPoint_ -= cost;
    return true;
}

std::optional<std::vector<std::shared_ptr<Monster>>>
BattleData::GetCreateMonster(const CastleMaster& castleMaster) {
    // The castle is offered whole points only, so 4.9 counts as 4. When no group comes, cursor and
    // points stay as they are and the next call asks for the same group again.
    auto [cost, monsters] = castleMaster.CreateMonster(enemySummonIndex_, static_cast<int>(enemySummonPoint));
    if (cost <= 0 || !monsters || monsters->empty()) {
        return std::nullopt;
    }
    for (const auto& monster : *monsters) {
        AddSummonMonsters(monster);
    }
    ++enemySummonIndex_;
    enemySummonPoint -= static_cast<float>(cost);
    return monsters;
}

void BattleData::AddSummonMonsters(std::shared_ptr<Monster> monster) {
    summonedMonsters.push_back(std::move(monster));
}

void BattleData::AddUseBattleWeapon(Weapon::Kind kind) {
    // Keeps each kind once, so its sound is loaded once however many monsters use it.
    if (std::ranges::find(weaponKinds, kind) == weaponKinds.end()) {
        weaponKinds.push_back(kind);
    }
}

engine::Task<> BattleData::LoadWeaponSoundEffect() {
    // The loop suspends at each load, so weaponKinds must not change until the task ends. A sound
    // that fails to load is left out and the rest still load.
    for (const Weapon::Kind kind : weaponKinds) {
        const std::string address =
            std::string(BattleSoundEffectReference) + std::string(ToString(kind)) + ".asset";
        if (auto effect = co_await ResourceMaster::Create<MusicMaster>(address)) {
            // Made while the battle begins, not at its first hit.
            MusicMaster::PrepareClip(effect).Forget();
            loadedSoundEffects.push_back(std::move(effect));
        }
    }
}

void BattleData::PlaySound(Weapon::Kind kind) const {
    const std::string_view kindName = ToString(kind);
    const auto effect = std::ranges::find_if(
        loadedSoundEffects, [kindName](const auto& loaded) { return loaded->name == kindName; });
    // A missing sound only means silence; it is logged outside production mode.
    if (effect == loadedSoundEffects.end()) {
        if (!Settings::ProductionMode) {
            Util::ErrorLog(std::string(kindName) + "が見つかりません！");
        }
        return;
    }
    services::Services::Sounds().PlayOneShot(**effect);
}

void BattleData::Destroy() {
    for (const auto& monster : summonedMonsters) {
        monster->ReleaseWeapon();
        if (const auto& master = monster->Master()) {
            master->DestroyBattleData();
        }
        monster->DestroyAddressableAssets();
    }
    for (const auto& effect : loadedSoundEffects) {
        effect->DestroyAddressableAssets();
    }
}
