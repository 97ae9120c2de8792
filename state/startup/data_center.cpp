#include "state/startup/data_center.h"

#include "engine/atomic_file.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "state/config/player_prefs_keys.h"
#include "state/models/game_data.h"
#include "state/persist/damaged_save.h"
#include "state/persist/file_utils.h"
#include "state/persist/player_prefs_ex.h"
#include "state/persist/save_swap.h"
#include "state/persist/storage_manager.h"
#include "state/services/services.h"
#include "state/startup/player_status.h"

#include <filesystem>
#include <string_view>

std::shared_ptr<GameData> DataCenter::data;
bool DataCenter::loaded = false;
bool DataCenter::startLoading = false;
const engine::RunStaticReset DataCenter::reset_{engine::ResetOrder::Holders, [] { Reset(); }};

namespace {

// Holds the game for as long as its load runs, so a restore that drops it meanwhile leaves the
// load nothing dangling; a load that outlived its game stops between steps.
engine::Task<> LoadChildren(std::shared_ptr<GameData> game) {
    const auto isHeld = [held = game.get()] { return DataCenter::data.get() == held; };
    co_await game->AfterCoreDataLoad(isHeld);
    if (isHeld()) {
        DataCenter::loaded = true;
    }
}

// Writes cut short by a crash or a kill leave their temporary files behind.
void RemoveStaleTemporaryFiles() {
    const std::filesystem::path folder(FileUtils::persistentDataPath);
    engine::RemoveStaleTemporaryFiles(folder);
    for (const std::string_view classFolder : DamagedSave::ClassFolders) {
        engine::RemoveStaleTemporaryFiles(folder / classFolder);
    }
}

std::shared_ptr<GameData> ReadRoot() {
    Storage::StorageManager storage;
    GameData root;
    root.SetFileName(std::string(GameData::FileId));
    return std::dynamic_pointer_cast<GameData>(std::shared_ptr<Storage::ISerializer>(storage.Load(&root)));
}

} // namespace

void DataCenter::Load() {
    if (startLoading) {
        return;
    }
    startLoading = true;
    LoadNetworkDate();
    FileUtils::Load();
    SaveSwap::Recover();
    RemoveStaleTemporaryFiles();

    if (auto saved = ReadRoot()) {
        data = std::move(saved);
        data->InitData();
    } else {
        // A root that is there but unreadable would be overwritten by the new game's first save, and
        // children without a root (a first save cut short) would join the new game's own.
        if (DamagedSave::AnyClassFolderContent()) {
            DamagedSave::MoveAside(engine::UtcNow());
        }
        data = std::make_shared<GameData>();
        data->InitData();
        data->CreateNewGame();
        // The banner starts switched off.
        PlayerPrefsEx::SetDateTime(ToString(PlayerPrefsKeys::AdHideTime),
                                   engine::UtcNow().AddSeconds(-86'400));
    }
    data->SetFileName(std::string(GameData::FileId));
    LoadChildren(data).Forget();
}

void DataCenter::ResignActive() {
    if (data != nullptr) {
        data->SaveProc();
    }
    services::Services::Notifications().Set();
    if (PlayerStatus::AdTapTime) {
        PlayerPrefsEx::SetDateTime(ToString(PlayerPrefsKeys::AdTapTime), *PlayerStatus::AdTapTime);
        PlayerStatus::AdTapTime.reset();
    }
    // The app may not come back: what it left behind must be durable.
    engine::GetPreferences().Save();
    StopNetworkTime();
}

void DataCenter::BecomeActive() {
    services::Services::Notifications().Clear();
    LoadNetworkDate();
}

void DataCenter::ReStart() {
    data = nullptr;
    loaded = false;
    services::Services::Scenes().LoadScene("TitleScene", 0.5f);
}

void DataCenter::Reset() {
    DropTimeClient();
    data.reset();
    loaded = false;
    startLoading = false;
    PlayerStatus::Reset();
}

bool DataCenter::IsTutorial() {
    return !loaded || !data || data->IsTutorial();
}
