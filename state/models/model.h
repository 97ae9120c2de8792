#pragma once

#include "engine/date_time.h"
#include "engine/run_statics.h"
#include "engine/task.h"
#include "state/masters/i_resource_master.h"
#include "state/persist/i_serializer.h"
#include "state/persist/payload_reader.h"
#include "state/persist/payload_writer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Storage {
class ModelStore;
}

// The base of every saved object. A model's id is also its file name; a change only marks it dirty
// and the autosave writes it. A model with a master holds it through one shared, counted pool.
class Model : public Storage::ISerializer {
public:
    static constexpr std::string_view Magic = "Model_20210120";
    // The masters bound by models, each with the number of models holding it.
    static std::vector<std::shared_ptr<IResourceMaster>> PooLResourceMasters;

    // Persisted, in this order, before the fields of the model's class.
    std::optional<std::string> assetName;
    std::optional<std::string> name;
    engine::DateTime createdAt;
    std::optional<engine::DateTime> lastLoopProcessedAt;
    std::optional<std::string> fraudPreventionTag;

    // Stamped with the device's UTC time; new models are dirty.
    Model();
    ~Model() override = default;

    // The runtime class's name: its folder and the class recorded in its file.
    virtual std::string_view ClassName() const = 0;

    std::string magic() const override { return std::string(Magic); }
    int version() const override { return 1; }
    // "/" + class + "/" + id + ".data"; empty while the model has no id.
    std::string fileName() const override;
    Storage::FORMAT format() const override { return Storage::FORMAT::BINARY; }
    std::string type() const override { return std::string(ClassName()); }
    bool encrypt() const override { return true; }
    bool backup() const override { return true; }
    bool UpdateVersion(int /*oldVersion*/) override { return true; }

    virtual std::string CreateAssetName(std::string_view key) const;
    virtual std::string CreateAssetName(const IResourceMaster& master) const;
    virtual bool IsCheckSaveId() const { return false; }
    virtual std::optional<std::string> GetName() const { return name; }
    virtual std::optional<std::string> GetOrginalName() const { return name; }
    virtual void SetName(std::optional<std::string> value);
    virtual std::optional<std::string> GetDetail() const { return std::nullopt; }
    // Same master address and same runtime class.
    virtual bool IsEqual(const Model& model) const;
    virtual bool IsEqualWithId(std::string_view id);
    // The id, made (a GUID) on first use and stable from then on.
    virtual std::string GetId();
    virtual void BeforeSave() { GetId(); }
    virtual void AfterSave(Storage::ModelStore& /*storageManager*/) {}
    virtual void AfterLoadWithInit(const std::shared_ptr<IResourceMaster>& /*master*/) {}
    // Loads the model's master; the classes with a master load their own kind.
    virtual engine::Task<std::shared_ptr<IResourceMaster>> MasterLoad();
    virtual engine::Task<> AfterMasterLoad();
    virtual bool ForceNextProcessing() const { return false; }
    // Seconds between model ticks; below 0 the model takes no part.
    virtual double NextProcessingInterval() const { return -1; }
    virtual double RunLoop(double /*elapsedSeconds*/) { return NextProcessingInterval(); }
    virtual void BeforeDestroyAddressableAssets() {}

    // Binds the master at CreateAssetName(key) through the pool. Throws when it cannot be loaded.
    engine::Task<> SetMaster(std::string key);
    engine::Task<> SetMaster(std::shared_ptr<IResourceMaster> master);
    // Binds a master at hand, outside the pool and its count.
    Model& SetMasterNoSync(std::shared_ptr<IResourceMaster> master);
    Model& SetFileName(std::string id);

    void Save() { shouldSave_ = true; }
    void Destroy() { shouldDestroy_ = true; }
    bool IsSave() const { return shouldSave_; }
    bool IsDestroy() const { return shouldDestroy_; }

    // Writes the model when dirty and not marked for deletion. True when it is clean afterwards.
    bool Save(Storage::ModelStore* storageManager);
    // Writes the model now; on a failed write it stays dirty, so the next save tries again.
    bool ForceSave(Storage::ModelStore* storageManager);
    // Deletes a model marked for deletion, else writes a dirty one.
    bool Flush(Storage::ModelStore* storageManager);
    // Deletes the model's file and copy when it is marked for deletion; answers the mark.
    bool ForceDestroy(Storage::ModelStore* manager);

    // Binds the master of a model read from its file; a failure is logged and leaves it without.
    engine::Task<> AfterLoad();
    engine::Task<> MasterLoadWithPool();
    // Lets go of the master; the pool releases it once no model holds it.
    void DestroyAddressableAssets();

    void LoopProcessing(engine::DateTime now);
    void ResetProcessingInterval() { lastLoopProcessedAt.reset(); }
    bool Dummy() const { return false; }

    const std::shared_ptr<IResourceMaster>& Master() const { return master_; }
    const std::optional<std::string>& FileNameId() const { return fileName_; }

protected:
    Model(const Model&) = default;
    Model& operator=(const Model&) = default;

    template <class Self, class Io> static void PersistBase(Self& self, Io& io) {
        io.Field(self.assetName);
        io.Field(self.name);
        io.Field(self.createdAt);
        io.Field(self.lastLoopProcessedAt);
        io.Field(self.fraudPreventionTag);
    }

    std::optional<std::string> fileName_;
    bool shouldSave_ = true;
    bool shouldDestroy_ = false;
    std::shared_ptr<IResourceMaster> master_;

private:
    static const engine::RunStaticReset reset_;
    bool InPool() const;
};

// What every model class shares: its class name, its clone and its payload, from one static
// Persist that lists the class's fields after Model::PersistBase:
//
//     class Deck : public PersistedModel<Deck> {
//     public:
//         static constexpr std::string_view ClassName = "Deck";
//         template <class Self, class Io> static void Persist(Self& self, Io& io) {
//             PersistBase(self, io);
//             io.Field(self.monsterIds);
//         }
//     };
template <class Derived, class Base = Model> class PersistedModel : public Base {
public:
    std::string_view ClassName() const override { return Derived::ClassName; }
    std::unique_ptr<Storage::ISerializer> Clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        copy->fileName_.reset();
        return copy;
    }
    void WritePayload(Storage::PayloadWriter& writer) const override {
        Derived::Persist(static_cast<const Derived&>(*this), writer);
    }
    // A model read from its file matches it: clean until it changes.
    void ReadPayload(Storage::PayloadReader& reader) override {
        Derived::Persist(static_cast<Derived&>(*this), reader);
        this->shouldSave_ = false;
    }
};
