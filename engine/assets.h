#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AssetSystem;
using AssetDocument = std::shared_ptr<const nlohmann::json>;

// One load through the asset system. Copies refer to the same load; Release ends it for all of them.
class AssetHandle {
public:
    AssetHandle() = default;

    bool Valid() const;
    bool IsDone() const;
    bool Succeeded() const;
    // The loaded document once the load has succeeded; null before, after a failure and after release.
    AssetDocument Result() const;
    const std::string& Address() const;
    // Ends the load (pending or done). Safe to call twice.
    void Release();

    friend bool operator==(const AssetHandle&, const AssetHandle&) = default;

private:
    friend class AssetSystem;
    AssetHandle(AssetSystem* system, std::uint64_t id) : system_(system), id_(id) {}
    AssetSystem* system_ = nullptr;
    std::uint64_t id_ = 0;
};

// Authored content by address. The catalogue is built once from the content folder: each JSON file
// "<address>.json" under it is the asset at <address>, and each file under "Resources/" is a built-in
// resource named by its path there. A picture or sound ("<address>.svg", ".png", ".wav", ".ogg") is
// a media file at <address> that a back end reads itself. An address is only ever looked up in the catalogue,
// never joined into a path, so no saved or remote name can reach outside the content folder.
class AssetSystem {
public:
    explicit AssetSystem(const std::filesystem::path& contentRoot);
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    bool Contains(const std::string& address) const;
    bool ContainsBuiltIn(const std::string& name) const;
    // The file of the picture or sound at the address; nothing when the catalogue has none.
    std::optional<std::filesystem::path> MediaFile(const std::string& address) const;
    std::vector<std::string> Addresses() const;
    std::vector<std::string> BuiltInNames() const;
    // The addresses of the pictures and sounds.
    std::vector<std::string> MediaAddresses() const;

    // Starts a load that completes on a later frame (CompleteDue). An address missing from the
    // catalogue fails the load, logged.
    AssetHandle LoadAsync(const std::string& address);
    // Runs when the load completes, fails or is released (on a later CompleteDue, never inside this call).
    void WhenDone(const AssetHandle& handle, std::function<void()> callback);
    // Built-in resources load at once; null (logged) when missing or malformed.
    AssetDocument LoadBuiltIn(const std::string& name);
    // An asset another one refers to directly comes with it: read at once, null (logged) when
    // missing or malformed.
    AssetDocument LoadDependency(const std::string& address);

    // Frame step: completes the loads whose latency has run out and runs their callbacks. A callback's
    // error is rethrown once every callback of the step has run. Its cost follows the loads that
    // complete or have callbacks due in this step, not the handles held.
    void CompleteDue();
    // Drops cached documents that no load holds any more.
    void UnloadUnused();
    // Ends every load in flight, and any its waiters start meanwhile, without an answer: whoever
    // waits on one is cancelled, as when its owner ends. For the end of a run, while the waiters'
    // objects still stand. Finished loads stay held until released.
    void AbandonLoads();

    // Test controls: frames a load of this address takes (default 1), and a forced failure.
    void SetLatencyFrames(const std::string& address, int frames);
    void InjectFailure(const std::string& address, bool fail);
    std::size_t OpenHandles() const;
    std::size_t CachedDocuments() const;

private:
    friend class AssetHandle;
    enum class Status { Pending, Succeeded, Failed };
    struct Load {
        std::string address;
        Status status = Status::Pending;
        AssetDocument document;
        std::vector<std::function<void()>> callbacks;
    };

    AssetDocument ReadDocument(const std::string& address, const std::filesystem::path& file);
    const Load* Find(std::uint64_t id) const;
    void Release(std::uint64_t id);
    // The loads this step must look at, in id order: those falling due and done ones with new callbacks.
    std::vector<std::uint64_t> TakeDueLoads();
    void Complete(Load& load);

    std::map<std::string, std::filesystem::path> addresses_;
    std::map<std::string, std::filesystem::path> builtIns_;
    std::map<std::string, std::filesystem::path> media_;
    std::map<std::string, AssetDocument> cache_;
    std::map<std::uint64_t, Load> loads_;
    // Frame steps taken so far, and the pending loads by the step they complete in.
    std::uint64_t step_ = 0;
    std::map<std::uint64_t, std::vector<std::uint64_t>> completeAtStep_;
    // Done loads that were given callbacks since the last step.
    std::vector<std::uint64_t> doneWithCallbacks_;
    std::vector<std::function<void()>> releasedCallbacks_;
    std::map<std::string, int> latency_;
    std::set<std::string> failing_;
    std::uint64_t nextId_ = 1;
};

// The installed asset system (none until SetAssets). Game code reaches content through it.
AssetSystem& GetAssets();
bool HasAssets();
void SetAssets(AssetSystem* assets);

} // namespace engine
