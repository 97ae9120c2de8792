#pragma once

#include "engine/task.h"
#include "state/masters/music_master.h"
#include "state/models/weapon.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CastleMaster;
class Monster;

// The state of one battle shared by the scene and its units: both sides' summon points, the enemy
// group cursor, the monsters created during the battle and the weapon sound effects. Never saved.
class BattleData {
public:
    static constexpr std::string_view BattleSoundEffectReference = "Assets/Model/BGM/Effect/Battle/";

    std::vector<Weapon::Kind> weaponKinds;
    std::vector<std::shared_ptr<MusicMaster>> loadedSoundEffects;
    std::vector<std::shared_ptr<Monster>> summonedMonsters;
    // The battle's per-frame loop runs while true.
    bool enable = true;
    bool isChangeSummonPoint = false;
    float enemySummonPoint = 0.0f;

    float SummonPoint() const { return summonPoint_; }
    // The whole points, then the tenths digit in a smaller size.
    std::string SummonPointStr() const;
    // The bar toward the next point; full at the maximum.
    float SummonPointBar() const;
    void UpdatSummonPoint(float frameSeconds, bool doublePoint);
    // Pays a summon cost; false (nothing paid) when the pool is short.
    bool IsUseSummonPoint(float cost);

    // The enemy castle's next group, paid from the enemy's points; null when it cannot come yet.
    std::optional<std::vector<std::shared_ptr<Monster>>> GetCreateMonster(const CastleMaster& castleMaster);

    void AddSummonMonsters(std::shared_ptr<Monster> monster);
    void AddUseBattleWeapon(Weapon::Kind kind);
    engine::Task<> LoadWeaponSoundEffect();
    void PlaySound(Weapon::Kind kind) const;
    // Releases what the battle loaded.
    void Destroy();

    int EnemySummonIndex() const { return enemySummonIndex_; }

private:
    float summonPoint_ = 0.0f;
    int enemySummonIndex_ = 0;
};
