#pragma once

#include "engine/assets.h"
#include "state/text/localize_master.h"
#include "tools/violation.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class BuildingMaster;
class CastleDataMaster;
class CastleMaster;
class ChestMaster;
class InitMonstersMaster;
class MapMaster;
class MonsterDataMaster;
class MonsterMaster;
class MusicMaster;
class WeaponMaster;

// Every master of a content folder, read through the masters' own field readers. The folder's
// asset catalogue is installed while the pack lives, so links between masters resolve in it.
class ContentPack {
public:
    template <class T> using Masters = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    static constexpr std::string_view MonsterFolder = "Assets/Model/Monster/";
    static constexpr std::string_view MonsterDataFolder = "Assets/Model/MonsterData/";
    static constexpr std::string_view WeaponFolder = "Assets/Model/Weapon/";
    static constexpr std::string_view CastleFolder = "Assets/Model/Castle/";
    static constexpr std::string_view MapFolder = "Assets/Model/Map/";
    static constexpr std::string_view MusicFolder = "Assets/Model/BGM/";
    static constexpr std::string_view BuildingFolder = "Assets/Model/Building/";
    static constexpr std::string_view ChestFolder = "Assets/Model/Chest/";
    static constexpr std::string_view CastleDataName = "CastleDataMaster";
    static constexpr std::string_view InitMonstersName = "InitMonsters";

    explicit ContentPack(const std::filesystem::path& contentRoot);
    ~ContentPack();
    ContentPack(const ContentPack&) = delete;
    ContentPack& operator=(const ContentPack&) = delete;

    // folder + name + ".asset"
    static std::string Address(std::string_view folder, std::string_view name);
    // The file of an asset and of a built-in resource, relative to the content folder.
    static std::string FileOf(std::string_view address);
    static std::string BuiltInFileOf(std::string_view name);

    const Masters<MonsterMaster>& Monsters() const { return monsters_; }
    const Masters<MonsterDataMaster>& MonsterData() const { return monsterData_; }
    const Masters<WeaponMaster>& Weapons() const { return weapons_; }
    const Masters<CastleMaster>& Castles() const { return castles_; }
    const Masters<MapMaster>& Maps() const { return maps_; }
    const Masters<MusicMaster>& Music() const { return music_; }
    const Masters<BuildingMaster>& Buildings() const { return buildings_; }
    const Masters<ChestMaster>& Chests() const { return chests_; }
    // Null when the built-in resource is missing or unreadable.
    const std::shared_ptr<CastleDataMaster>& CastleData() const { return castleData_; }
    const std::shared_ptr<InitMonstersMaster>& InitMonsters() const { return initMonsters_; }
    // A text table by its resource name ("Localize/System"); null when missing or unreadable.
    const LocalizeMaster* Table(std::string_view name) const;

    // Files that could not be read as their master: not JSON, or fields of the wrong type.
    const Violations& ReadViolations() const { return readViolations_; }

    // The master at an address of its folder; null when the pack has none there.
    template <class T> static const T* Find(const Masters<T>& masters, std::string_view address) {
        const auto it = masters.find(address);
        return it != masters.end() ? it->second.get() : nullptr;
    }

private:
    template <class T> void ReadFolder(std::string_view folder, Masters<T>& into);
    template <class T>
    std::shared_ptr<T> ReadRecord(const engine::AssetDocument& document, const std::string& file);
    template <class T> std::shared_ptr<T> ReadBuiltIn(std::string_view name);

    engine::AssetSystem assets_;
    engine::AssetSystem* previousAssets_;
    Masters<MonsterMaster> monsters_;
    Masters<MonsterDataMaster> monsterData_;
    Masters<WeaponMaster> weapons_;
    Masters<CastleMaster> castles_;
    Masters<MapMaster> maps_;
    Masters<MusicMaster> music_;
    Masters<BuildingMaster> buildings_;
    Masters<ChestMaster> chests_;
    std::shared_ptr<CastleDataMaster> castleData_;
    std::shared_ptr<InitMonstersMaster> initMonsters_;
    std::map<std::string, std::shared_ptr<LocalizeMaster>, std::less<>> tables_;
    Violations readViolations_;
};
