#include "engine/clock.h"
#include "engine/preferences.h"
#include "engine/task_when_all.h"
#include "platform/secure_random.h"
#include "state/config/player_prefs_keys.h"
#include "state/config/settings.h"
#include "state/masters/init_monsters_master.h"
#include "state/masters/monster_master.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "state/persist/damaged_save.h"
#include "state/persist/file_utils.h"
#include "state/persist/storage_manager.h"
#include "state/util/util.h"

#include <exception>
#include <filesystem>
#include <string>

void GameData::InitData() {
    deckes.clear();
    monsters.clear();
    weapons.clear();
    buildings.clear();
}

void GameData::CreateNewGame() {
    if (userId) {
        return;
    }
    AddDeck(std::make_shared<Deck>());
    if (const auto starters = InitMonstersMaster::Master()) {
        for (const auto& link : starters->monsterMasters) {
            // An unreadable master is logged by its link; the other starters still come.
            if (const auto master = link.Get()) {
                AddMonster(Monster::Create(master), 1);
            }
        }
    } else {
        Util::ErrorLog("InitMonsters: a new game starts without monsters");
    }
    Save();
    userId = platform::NewGuid();
    newGameUnsaved_ = true;
}

engine::Task<> GameData::AfterCoreDataLoad(std::function<bool()> isHeld) {
    storageManager = std::make_shared<Storage::StorageManager>();
    co_await FileDataLoad(isHeld);
    // A load that outlived its game stops touching anything shared.
    if (!isHeld()) {
        co_return;
    }
    if (currentVersion < Settings::CurrentVersion && Settings::CurrentVersion / 10 != currentVersion / 10) {
        engine::Preferences& preferences = engine::GetPreferences();
        preferences.DeleteKey(ToString(PlayerPrefsKeys::ReviewWriteFlg));
        preferences.DeleteKey(ToString(PlayerPrefsKeys::ReviewWriteDate));
        doComeToWaitUpdate = false;
    }
    // Reaches the file with the next write of the root.
    currentVersion = Settings::CurrentVersion;
}

engine::Task<> GameData::FileDataLoad(std::function<bool()> isHeld) {
    loading_ = true;
    std::vector<engine::Task<>> first;
    first.push_back(LoadFiles(weapons, std::make_shared<Weapon>()));
    first.push_back(LoadFiles(buildings, std::make_shared<Building>()));
    co_await engine::WhenAll(std::move(first));
    if (!isHeld()) {
        co_return;
    }
    // Decks before the monsters whose ids they hold.
    co_await LoadFiles(deckes, std::make_shared<Deck>());
    if (!isHeld()) {
        co_return;
    }
    co_await LoadFiles(monsters, std::make_shared<Monster>());
    if (!isHeld()) {
        co_return;
    }
    EnsureLiveDeck();
    loading_ = false;
}

template <class T>
engine::Task<> GameData::LoadFiles(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> baseModel) {
    const std::string className(T::ClassName);
    std::vector<engine::Task<>> binds;
    // A file in the folder's place would hide every model of the class from now on.
    DamagedSave::MoveStrayFileAside(std::filesystem::path(FileUtils::persistentDataPath) / className,
                                    engine::UtcNow());
    const SaveIdIndex registry = MakeSaveIdIndex();
    // A folder that cannot be listed gives no names, like a missing one.
    for (const std::string& listed : FileUtils::GetSaveDirectoryFiles("/" + className + "/")) {
        const std::string id = std::filesystem::path(listed).stem().string();
        baseModel->SetFileName(id);
        const std::shared_ptr<Storage::ISerializer> read = storageManager->Load(baseModel.get());
        const auto model = std::dynamic_pointer_cast<T>(read);
        // Neither the file nor its copy holds one: both are kept aside, out of the game's way.
        if (model == nullptr) {
            Util::ErrorLog(className + "(" + listed + ")の読み込みに失敗しました。");
            DamagedSave::MoveModelAside(className, id, engine::UtcNow());
            continue;
        }
        model->SetFileName(id);
        CheckModelSaveId(*model, registry);
        list.push_back(model);
        binds.push_back(model->AfterLoad());
    }
    if (binds.empty()) {
        co_return;
    }
    try {
        co_await engine::WhenAll(std::move(binds));
    } catch (const std::exception& error) {
        // A model whose master cannot be bound stays in its list without one.
        Util::ErrorLog(className + ": " + error.what());
    }
}
