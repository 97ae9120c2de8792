/*
 * Carries a saved model through its life: binding a master, marking changes, writing or deleting
 * the file, and letting the master go. Binding looks in the shared pool first, then joins a load
 * under way for the same address, and only then starts a new one. Save() merely marks a model;
 * Flush later writes or deletes it through a ModelStore. The pool and the map of running loads are
 * static state, cleared together at a run reset, and a master's retainCounter rises on a pooled
 * bind and falls in DestroyAddressableAssets.
 */
#include "state/models/model.h"

#include "engine/clock.h"
#include "engine/shared_completion.h"
#include "platform/secure_random.h"
#include "state/config/settings.h"
#include "state/persist/file_utils.h"
#include "state/persist/model_store.h"
#include "state/persist/save_swap.h"
#include "state/util/util.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <typeinfo>

std::vector<std::shared_ptr<IResourceMaster>> Model::PooLResourceMasters;

namespace {

using MasterLoadInFlight = engine::SharedCompletion<std::shared_ptr<IResourceMaster>>;

// The master loads under way, by address: a model that asks for one of these joins it, so the pool
// gets one master per address even when many models ask in the same frame.
std::map<std::string, std::shared_ptr<MasterLoadInFlight>, std::less<>> loadsInFlight;

// One load for every model that waits on it; its master enters the pool before they wake.
engine::Task<> LoadForAll(engine::Task<std::shared_ptr<IResourceMaster>> load, std::string address,
                          std::shared_ptr<MasterLoadInFlight> inFlight) {
    std::shared_ptr<IResourceMaster> loaded;
    std::exception_ptr error;
    try {
        loaded = co_await load;
    } catch (...) {
        // Kept instead of thrown on, so that the map entry is still removed and the waiting models
        // receive the error.
        error = std::current_exception();
    }
    const auto entry = loadsInFlight.find(address);
    // Compares the record as well as the address: after a reset the new run may already have its
    // own load under way for the same address, and that entry must stay.
    const bool ofThisRun = entry != loadsInFlight.end() && entry->second == inFlight;
    if (ofThisRun) {
        loadsInFlight.erase(entry);
    } else if (loaded != nullptr) {
        // The run that asked has been reset meanwhile: its master must not enter the next run's pool.
        loaded->DestroyAddressableAssets();
        // The models still waiting from the old run now get null, which MasterLoadWithPool turns
        // into an exception.
        loaded.reset();
    }
    if (error) {
        inFlight->SetError(error);
        co_return;
    }
    if (loaded != nullptr) {
        Model::PooLResourceMasters.push_back(loaded);
    }
    inFlight->SetResult(std::move(loaded));
}

} // namespace

// Both go together. A load still running keeps its own record alive and finds out in LoadForAll
// that its entry is gone.
const engine::RunStaticReset Model::reset_{engine::ResetOrder::Pools, [] {
                                               PooLResourceMasters.clear();
                                               loadsInFlight.clear();
                                           }};

namespace {

// Development builds report holder counts that suggest a leak.
void ReportRetainCounter(std::string_view when, const Model& model, const IResourceMaster& master) {
    if (Settings::ProductionMode) {
        return;
    }
    if (master.retainCounter > 20 || master.retainCounter < 0) {
        Util::DebugLog(std::string(when) + ": " + std::string(model.ClassName()) +
                       " RetainCounter = " + std::to_string(master.retainCounter) + " [" + master.name + "]");
    }
}

} // namespace

Model::Model() : createdAt(engine::UtcNow()) {}

std::string Model::fileName() const {
    if (!fileName_ || fileName_->empty()) {
        return {};
    }
    return "/" + std::string(ClassName()) + "/" + *fileName_ + std::string(FileUtils::SaveFileExtension);
}

std::string Model::CreateAssetName(std::string_view key) const {
    return "Assets/Model/" + std::string(ClassName()) + "/" + std::string(key) + ".asset";
}

std::string Model::CreateAssetName(const IResourceMaster& master) const {
    return CreateAssetName(master.name);
}

void Model::SetName(std::optional<std::string> value) {
    name = std::move(value);
    Save();
}

bool Model::IsEqual(const Model& model) const {
    // Two models of one class that both lack an address count as equal, because empty optionals
    // compare equal.
    return assetName == model.assetName && typeid(*this) == typeid(model);
}

bool Model::IsEqualWithId(std::string_view id) {
    return GetId() == id;
}

std::string Model::GetId() {
    // An empty id counts as none, since it would give no usable file name.
    if (!fileName_ || fileName_->empty()) {
        fileName_ = platform::NewGuid();
    }
    return *fileName_;
}

engine::Task<std::shared_ptr<IResourceMaster>> Model::MasterLoad() {
    // Only the classes with a master know its kind; a model that reaches this has none to load.
    if (assetName) {
        Util::ErrorLog(std::string(ClassName()) + "にMasterLoad実装がない。");
    }
    // For a model with an address this null ends as the "no master" exception in
    // MasterLoadWithPool.
    co_return nullptr;
}

engine::Task<> Model::AfterMasterLoad() {
    co_return;
}

// The order matters: the address decides what is loaded, AfterLoadWithInit hands the bound master
// to the derived class, and AfterMasterLoad may then rely on both.
engine::Task<> Model::SetMaster(std::string key) {
    assetName = CreateAssetName(key);
    co_await MasterLoadWithPool();
    AfterLoadWithInit(master_);
    co_await AfterMasterLoad();
}

engine::Task<> Model::SetMaster(std::shared_ptr<IResourceMaster> master) {
    // Only the name is used, so the model may end up holding the pool's object instead of the one
    // passed in. The master must not be null.
    co_await SetMaster(master->name);
}

Model& Model::SetMasterNoSync(std::shared_ptr<IResourceMaster> master) {
    // Reads the name before the pointer is moved away on the next line.
    assetName = CreateAssetName(*master);
    master_ = std::move(master);
    AfterLoadWithInit(master_);
    AfterMasterLoad().Forget();
    return *this;
}

Model& Model::SetFileName(std::string id) {
    fileName_ = std::move(id);
    return *this;
}

bool Model::Save(Storage::ModelStore* storageManager) {
    if (!shouldSave_ || shouldDestroy_) {
        // A clean model answers true; a dirty one marked for deletion answers false and is left to
        // Flush or ForceDestroy.
        return !shouldSave_;
    }
    return ForceSave(storageManager);
}

bool Model::ForceSave(Storage::ModelStore* storageManager) {
    // After a restore's swap the game in memory is the old one: it must not overwrite the new files.
    if (!Settings::ShouldSave || SaveSwap::SavesSuspended()) {
        // Marked clean and reported as success although nothing is written, so callers do not keep
        // retrying while saving is off.
        shouldSave_ = false;
        return true;
    }
    // A model written before it had an id would land in "/<class>/.data".
    GetId();
    // Declared outside the if, so a store made here lives until AfterSave has used it.
    std::unique_ptr<Storage::ModelStore> ownStore;
    if (storageManager == nullptr) {
        ownStore = Storage::ModelStore::MakeDefault();
        storageManager = ownStore.get();
    }
    if (!FileUtils::CreateSaveDirectory(fileName())) {
        return false;
    }
    // A failed write keeps the model dirty; the previous file and its copy stay as they were.
    if (storageManager->Save(this) != Storage::IO_RESULT::SAVE_SUCCESS) {
        return false;
    }
    // Cleared before AfterSave, so a change made in that hook marks the model dirty again.
    shouldSave_ = false;
    AfterSave(*storageManager);
    return true;
}

bool Model::Flush(Storage::ModelStore* storageManager) {
    // Deletion wins over writing: a model that is both dirty and marked does not get its file
    // written again.
    if (shouldDestroy_) {
        ForceDestroy(storageManager);
        return true;
    }
    if (!shouldSave_) {
        return true;
    }
    // Runs only on this path; a direct ForceSave skips the hook but still makes sure of the id.
    BeforeSave();
    return ForceSave(storageManager);
}

// The answer is the mark, not the outcome of the delete: it is true even when saving is off or the
// model never had a file.
bool Model::ForceDestroy(Storage::ModelStore* manager) {
    if (shouldDestroy_ && Settings::ShouldSave && !SaveSwap::SavesSuspended() && fileName_ &&
        !fileName_->empty()) {
        std::unique_ptr<Storage::ModelStore> ownStore;
        if (manager == nullptr) {
            ownStore = Storage::ModelStore::MakeDefault();
            manager = ownStore.get();
        }
        manager->Delete(this);
    }
    return shouldDestroy_;
}

engine::Task<> Model::AfterLoad() {
    if (master_) {
        co_return;
    }
    // Binding a master is no change to the saved data, so a model just read starts clean.
    shouldSave_ = false;
    try {
        co_await MasterLoadWithPool();
        AfterLoadWithInit(master_);
        co_await AfterMasterLoad();
    } catch (const engine::TaskCancelled&) {
        // Cancellation goes on to the caller instead of being logged as a failed load.
        throw;
    } catch (const std::exception&) {
        Util::ErrorLog(std::string(ClassName()) + "[" + assetName.value_or("") +
                       "]の読み込みに失敗しました。");
    }
}

engine::Task<> Model::MasterLoadWithPool() {
    // A model that already holds a master leaves here, so one model is not counted twice.
    if (!assetName || master_) {
        co_return;
    }
    const auto pooled = std::ranges::find_if(PooLResourceMasters, [this](const auto& master) {
        return master->reference && *master->reference == *assetName;
    });
    std::shared_ptr<IResourceMaster> found = pooled != PooLResourceMasters.end() ? *pooled : nullptr;
    if (found == nullptr) {
        std::shared_ptr<MasterLoadInFlight> inFlight;
        if (const auto entry = loadsInFlight.find(*assetName); entry != loadsInFlight.end()) {
            inFlight = entry->second;
        } else {
            inFlight = std::make_shared<MasterLoadInFlight>();
            // Entered before the load starts, because LoadForAll looks for this entry when it
            // finishes and would otherwise treat the load as one from an earlier run.
            loadsInFlight.emplace(*assetName, inFlight);
            LoadForAll(MasterLoad(), *assetName, inFlight).Forget();
        }
        found = co_await inFlight->Wait();
        if (found == nullptr) {
            throw std::runtime_error("no master at " + *assetName);
        }
    }
    master_ = std::move(found);
    ++master_->retainCounter;
    ReportRetainCounter("AfterCreate", *this, *master_);
}

bool Model::InPool() const {
    return std::ranges::find(PooLResourceMasters, master_) != PooLResourceMasters.end();
}

void Model::DestroyAddressableAssets() {
    // Called even when no master is bound, so derived classes can drop what they hold in either
    // case.
    BeforeDestroyAddressableAssets();
    if (!master_) {
        return;
    }
    // Only what the pool holds is counted and released; a master bound at hand belongs to whoever
    // handed it over.
    if (InPool()) {
        master_->retainCounter = std::max(0, master_->retainCounter - 1);
        // Only production drops a master at count 0; development builds keep it in the pool for
        // the next model. After the erase master_ still holds the object, so the calls below have
        // something to work on.
        if (Settings::ProductionMode && master_->retainCounter == 0) {
            std::erase(PooLResourceMasters, master_);
            Util::DestroyLog("OnDestroy: " + std::string(ClassName()));
            master_->DestroyAddressableAssets();
        }
        ReportRetainCounter("AfterDestory", *this, *master_);
    }
    master_.reset();
}

// The first call only sets the stamp. Later ones advance it by the seconds RunLoop reports as
// used, not to now: with an interval of 60 and 150 elapsed, the default RunLoop uses 60 and the
// other 90 count towards the next call. Forcing skips both interval checks.
void Model::LoopProcessing(engine::DateTime now) {
    const bool force = ForceNextProcessing();
    const double interval = NextProcessingInterval();
    if (!force && interval < 0) {
        return;
    }
    engine::DateTime stamp = now;
    if (lastLoopProcessedAt) {
        const double elapsed = engine::SecondsBetween(*lastLoopProcessedAt, now);
        if (!force && elapsed < interval) {
            return;
        }
        const double seconds = RunLoop(elapsed);
        // Nothing was used up, so the stamp stays and the elapsed time keeps growing.
        if (seconds <= 0) {
            return;
        }
        stamp = lastLoopProcessedAt->AddSeconds(seconds);
    }
    lastLoopProcessedAt = stamp;
    Save();
}
