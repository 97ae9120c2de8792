/*
 * Loads a content folder into typed maps keyed by asset address, along with a few built-in
 * resources. Folder assets and built-ins both end in one record reader, which turns JSON into a
 * master or into read violations. A record with errors is left out of the pack, so lookups return
 * null for it. The constructor does all the reading, and the destructor puts back the asset system
 * that was installed before.
 */
#include "tools/content_pack.h"

#include "engine/json_fields.h"
#include "state/masters/building_master.h"
#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "state/masters/chest_master.h"
#include "state/masters/init_monsters_master.h"
#include "state/masters/map_master.h"
#include "state/masters/monster_data_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/music_master.h"
#include "state/masters/weapon_master.h"

namespace {

constexpr std::string_view TableNames[] = {"Localize/System", "Localize/Common", "Localize/Equip",
                                           "Localize/Help"};

} // namespace

ContentPack::ContentPack(const std::filesystem::path& contentRoot)
    : assets_(contentRoot), previousAssets_(engine::HasAssets() ? &engine::GetAssets() : nullptr) {
    // Must come before the first read, so that links met while reading resolve in this folder. The
    // previous system was already captured in the initialiser list.
    engine::SetAssets(&assets_);
    ReadFolder(MonsterFolder, monsters_);
    ReadFolder(MonsterDataFolder, monsterData_);
    ReadFolder(WeaponFolder, weapons_);
    ReadFolder(CastleFolder, castles_);
    ReadFolder(MapFolder, maps_);
    ReadFolder(MusicFolder, music_);
    ReadFolder(BuildingFolder, buildings_);
    ReadFolder(ChestFolder, chests_);
    castleData_ = ReadBuiltIn<CastleDataMaster>(CastleDataName);
    initMonsters_ = ReadBuiltIn<InitMonstersMaster>(InitMonstersName);
    for (std::string_view name : TableNames) {
        if (auto table = ReadBuiltIn<LocalizeMaster>(name)) {
            tables_.emplace(std::string(name), std::move(table));
        }
    }
}

ContentPack::~ContentPack() {
    // Packs that overlap in time must be destroyed in reverse order of creation, or a pack would
    // reinstall a system that is already gone.
    engine::SetAssets(previousAssets_);
}

// The folder must end in a slash: the chest folder and "Chest1" give
// "Assets/Model/Chest/Chest1.asset", whose file adds ".json" to that.
std::string ContentPack::Address(std::string_view folder, std::string_view name) {
    return std::string(folder) + std::string(name) + ".asset";
}

std::string ContentPack::FileOf(std::string_view address) {
    return std::string(address) + ".json";
}

std::string ContentPack::BuiltInFileOf(std::string_view name) {
    return "Resources/" + std::string(name) + ".json";
}

const LocalizeMaster* ContentPack::Table(std::string_view name) const {
    const auto it = tables_.find(name);
    return it != tables_.end() ? it->second.get() : nullptr;
}

template <class T> void ContentPack::ReadFolder(std::string_view folder, Masters<T>& into) {
    for (const std::string& address : assets_.Addresses()) {
        // The closing slash in the folder constants keeps "Assets/Model/Monster/" from also taking
        // in "Assets/Model/MonsterData/".
        if (!address.starts_with(folder)) {
            continue;
        }
        if (auto master = ReadRecord<T>(assets_.LoadDependency(address), FileOf(address))) {
            // The name comes from the address, and the building and chest rules rely on it to tell
            // which one they have.
            master->name = IResourceMaster::AssetNameOf(address);
            into.emplace(address, std::move(master));
        }
    }
}

template <class T>
std::shared_ptr<T> ContentPack::ReadRecord(const engine::AssetDocument& document, const std::string& file) {
    if (document == nullptr) {
        readViolations_.push_back({file, "(file)", "is not readable JSON"});
        return nullptr;
    }
    if (!document->is_object()) {
        readViolations_.push_back({file, "(file)", "is not a JSON object"});
        return nullptr;
    }
    auto master = std::make_shared<T>();
    engine::JsonFields fields(*document, "");
    master->ReadFields(fields);
    // Every field error is reported, but a single one is enough to drop the master, so no rule
    // sees a half-read record.
    for (const std::string& error : fields.Errors()) {
        readViolations_.push_back(FieldReadViolation(file, error));
    }
    return fields.Ok() ? master : nullptr;
}

template <class T> std::shared_ptr<T> ContentPack::ReadBuiltIn(std::string_view name) {
    const std::string file = BuiltInFileOf(name);
    // Asked before loading, so that an absent resource is reported as missing and not as
    // unreadable JSON.
    if (!assets_.ContainsBuiltIn(std::string(name))) {
        readViolations_.push_back({file, "(file)", "is missing"});
        return nullptr;
    }
    return ReadRecord<T>(assets_.LoadBuiltIn(std::string(name)), file);
}
