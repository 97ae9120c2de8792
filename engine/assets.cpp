/*
 * Catalogues a content folder once, then serves its JSON documents either at once or through loads
 * that finish on a later frame step. LoadAsync only files an id under the step at which it falls
 * due; CompleteDue advances the step, reads the documents now due and then runs the waiting
 * callbacks. A handle carries a system and an id, so each question looks the load up again, and a
 * released id simply is not found. Both routes read through one document cache.
 */
#include "engine/assets.h"

#include "engine/log.h"
#include "engine/run_all.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view DocumentSuffix = ".json";
constexpr std::string_view BuiltInFolder = "Resources/";

// Pictures and sounds that back ends read from their own files.
bool IsMediaExtension(std::string_view extension) {
    return extension == ".svg" || extension == ".png" || extension == ".wav" || extension == ".ogg";
}

AssetSystem* installed = nullptr;

} // namespace

// True for pending and failed loads as well: it means only that the load has not been released.
bool AssetHandle::Valid() const {
    return system_ != nullptr && system_->Find(id_) != nullptr;
}

bool AssetHandle::IsDone() const {
    const auto* load = system_ != nullptr ? system_->Find(id_) : nullptr;
    return load != nullptr && load->status != AssetSystem::Status::Pending;
}

bool AssetHandle::Succeeded() const {
    const auto* load = system_ != nullptr ? system_->Find(id_) : nullptr;
    return load != nullptr && load->status == AssetSystem::Status::Succeeded;
}

// Null while the load is pending, after it failed and once it is released; the status tells these
// apart.
AssetDocument AssetHandle::Result() const {
    const auto* load = system_ != nullptr ? system_->Find(id_) : nullptr;
    return load != nullptr ? load->document : nullptr;
}

const std::string& AssetHandle::Address() const {
    static const std::string none;
    const auto* load = system_ != nullptr ? system_->Find(id_) : nullptr;
    return load != nullptr ? load->address : none;
}

void AssetHandle::Release() {
    if (system_ != nullptr) {
        system_->Release(id_);
    }
}

AssetSystem::AssetSystem(const std::filesystem::path& contentRoot) {
    std::error_code error;
    // An empty or missing root leaves an empty catalogue without logging, which GetAssets uses for
    // its fallback.
    if (contentRoot.empty() || !std::filesystem::is_directory(contentRoot, error)) {
        return;
    }
    // Symbolic links are not followed, so the catalogue never names a file outside the content folder.
    for (auto it = std::filesystem::recursive_directory_iterator(contentRoot, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->is_symlink(error)) {
            continue;
        }
        std::string relative = it->path().lexically_relative(contentRoot).generic_string();
        if (const std::string extension = it->path().extension().string(); IsMediaExtension(extension)) {
            relative.resize(relative.size() - extension.size());
            // "Sounds/click.wav" is filed as "Sounds/click". When two media files differ only in
            // extension, the first one walked keeps the name.
            media_.emplace(relative, it->path());
            continue;
        }
        if (!relative.ends_with(DocumentSuffix)) {
            continue;
        }
        relative.resize(relative.size() - DocumentSuffix.size());
        // "Cards/Goblin.json" gets the address "Cards/Goblin", while "Resources/Fonts.json"
        // becomes the built-in "Fonts" and is no address.
        if (relative.starts_with(BuiltInFolder)) {
            builtIns_.emplace(relative.substr(BuiltInFolder.size()), it->path());
        } else {
            addresses_.emplace(relative, it->path());
        }
    }
    // A walk that broke off keeps the entries found so far.
    if (error) {
        LogError("Asset catalogue incomplete: " + error.message());
    }
}

bool AssetSystem::Contains(const std::string& address) const {
    return addresses_.contains(address);
}

std::optional<std::filesystem::path> AssetSystem::MediaFile(const std::string& address) const {
    const auto file = media_.find(address);
    if (file == media_.end()) {
        return std::nullopt;
    }
    return file->second;
}

bool AssetSystem::ContainsBuiltIn(const std::string& name) const {
    return builtIns_.contains(name);
}

namespace {

// The map is ordered, so the names come out sorted whatever order the folder was walked in.
std::vector<std::string> KeysOf(const std::map<std::string, std::filesystem::path>& entries) {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries) {
        keys.push_back(entry.first);
    }
    return keys;
}

} // namespace

std::vector<std::string> AssetSystem::Addresses() const {
    return KeysOf(addresses_);
}

std::vector<std::string> AssetSystem::BuiltInNames() const {
    return KeysOf(builtIns_);
}

std::vector<std::string> AssetSystem::MediaAddresses() const {
    return KeysOf(media_);
}

// An unknown address is accepted too and fails when it falls due, so callers meet that failure the
// same way as any other. With step_ at 10, a latency of 3 frames files the load under step 13.
AssetHandle AssetSystem::LoadAsync(const std::string& address) {
    const std::uint64_t id = nextId_++;
    Load load;
    load.address = address;
    int frames = 1;
    if (const auto latency = latency_.find(address); latency != latency_.end()) {
        frames = latency->second;
    }
    loads_.emplace(id, std::move(load));
    completeAtStep_[step_ + static_cast<std::uint64_t>(frames)].push_back(id);
    return AssetHandle(this, id);
}

void AssetSystem::WhenDone(const AssetHandle& handle, std::function<void()> callback) {
    // A handle from another system, or one already released, has no load to wait for, so its
    // callback just runs on the next step.
    auto it = handle.system_ == this ? loads_.find(handle.id_) : loads_.end();
    if (it == loads_.end()) {
        releasedCallbacks_.push_back(std::move(callback));
        return;
    }
    Load& load = it->second;
    // Already done: still run on the next frame step, as every completion does.
    if (load.status != Status::Pending && load.callbacks.empty()) {
        doneWithCallbacks_.push_back(it->first);
    }
    load.callbacks.push_back(std::move(callback));
}

AssetDocument AssetSystem::LoadBuiltIn(const std::string& name) {
    const auto file = builtIns_.find(name);
    if (file == builtIns_.end()) {
        LogError("Built-in resource not found: " + name);
        return nullptr;
    }
    // The prefix keeps built-ins apart from addresses in the shared cache, as no address starts
    // with it. Using data() as a C string works because the view covers a whole literal.
    return ReadDocument(BuiltInFolder.data() + name, file->second);
}

AssetDocument AssetSystem::LoadDependency(const std::string& address) {
    const auto file = addresses_.find(address);
    if (file == addresses_.end()) {
        LogError("Asset address not in the catalogue: " + address);
        return nullptr;
    }
    return ReadDocument(address, file->second);
}

std::vector<std::uint64_t> AssetSystem::TakeDueLoads() {
    std::vector<std::uint64_t> ids = std::exchange(doneWithCallbacks_, {});
    const auto end = completeAtStep_.upper_bound(step_);
    for (auto it = completeAtStep_.begin(); it != end; ++it) {
        ids.insert(ids.end(), it->second.begin(), it->second.end());
    }
    completeAtStep_.erase(completeAtStep_.begin(), end);
    // Ids rise as loads are started, so loads finishing together call back in the order they were
    // requested, whatever their latency.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void AssetSystem::Complete(Load& load) {
    const auto file = addresses_.find(load.address);
    if (file == addresses_.end()) {
        LogError("Asset address not in the catalogue: " + load.address);
    } else if (failing_.contains(load.address)) {
        LogError("Asset load failed: " + load.address);
    } else {
        load.document = ReadDocument(load.address, file->second);
    }
    // The pointer alone decides: a file holding a bare JSON null still succeeds, since its
    // document exists.
    load.status = load.document != nullptr ? Status::Succeeded : Status::Failed;
}

void AssetSystem::CompleteDue() {
    ++step_;
    // Callbacks of released loads run ahead of those finishing now. Any added while callbacks run
    // land in the emptied list and wait for the next step.
    std::vector<std::function<void()>> due = std::exchange(releasedCallbacks_, {});
    for (const std::uint64_t id : TakeDueLoads()) {
        const auto it = loads_.find(id);
        if (it == loads_.end()) {
            continue; // released meanwhile; its waiters were told then
        }
        Load& load = it->second;
        if (load.status == Status::Pending) {
            Complete(load);
        }
        for (auto& callback : load.callbacks) {
            due.push_back(std::move(callback));
        }
        // WhenDone relies on an empty list to know that a finished load must be filed again.
        load.callbacks.clear();
    }
    // Callbacks may start or release loads, so they run after the walk.
    RunAll(due);
}

void AssetSystem::AbandonLoads() {
    // A cancelled waiter may start another load: a chain of loads ends within a few rounds.
    constexpr int MaxRounds = 100;
    for (int round = 0; round < MaxRounds; ++round) {
        // Callbacks are gathered here and destroyed only after the walk, because destroying them
        // may start or release loads and so change loads_.
        std::vector<std::function<void()>> dropped = std::exchange(releasedCallbacks_, {});
        for (auto it = loads_.begin(); it != loads_.end();) {
            Load& load = it->second;
            std::move(load.callbacks.begin(), load.callbacks.end(), std::back_inserter(dropped));
            load.callbacks.clear();
            // Finished loads stay, so their handles can still read the document; pending ones go,
            // and their handles turn invalid.
            it = load.status == Status::Pending ? loads_.erase(it) : std::next(it);
        }
        completeAtStep_.clear();
        doneWithCallbacks_.clear();
        if (dropped.empty()) {
            return;
        }
        // Dropping a callback cancels the task it would have resumed.
        dropped.clear();
    }
}

void AssetSystem::UnloadUnused() {
    // A count of 1 means only the cache holds the document. A finished load holds it too, so it
    // stays cached until that load is released.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void AssetSystem::SetLatencyFrames(const std::string& address, int frames) {
    // Affects loads started afterwards; those already filed keep their step.
    latency_[address] = frames < 1 ? 1 : frames;
}

// Looked up when a load completes, ahead of the cache, so it also fails pending loads and
// documents read before. LoadDependency and LoadBuiltIn do not consult it.
void AssetSystem::InjectFailure(const std::string& address, bool fail) {
    if (fail) {
        failing_.insert(address);
    } else {
        failing_.erase(address);
    }
}

// Counts loads rather than handle copies, finished ones included until they are released.
std::size_t AssetSystem::OpenHandles() const {
    return loads_.size();
}

std::size_t AssetSystem::CachedDocuments() const {
    return cache_.size();
}

AssetDocument AssetSystem::ReadDocument(const std::string& key, const std::filesystem::path& file) {
    // Only successful reads are cached, so a failed one tries the file again next time.
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
        return cached->second;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream.is_open()) {
        LogError("Asset unreadable: " + key);
        return nullptr;
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        LogError("Asset is not valid JSON: " + key);
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(document));
    cache_.emplace(key, shared);
    return shared;
}

const AssetSystem::Load* AssetSystem::Find(std::uint64_t id) const {
    const auto it = loads_.find(id);
    return it != loads_.end() ? &it->second : nullptr;
}

void AssetSystem::Release(std::uint64_t id) {
    const auto it = loads_.find(id);
    // A second release finds nothing and does nothing.
    if (it == loads_.end()) {
        return;
    }
    // Whoever waits on a released load still hears of it, as a failure, on the next frame step.
    for (auto& callback : it->second.callbacks) {
        releasedCallbacks_.push_back(std::move(callback));
    }
    loads_.erase(it);
}

AssetSystem& GetAssets() {
    // Without an installed system callers get this empty one, where lookups fail in the usual way,
    // so they need no null check.
    static AssetSystem empty{std::filesystem::path{}};
    return installed != nullptr ? *installed : empty;
}

bool HasAssets() {
    return installed != nullptr;
}

// Ownership stays with the caller, who must install another system or null before destroying this
// one.
void SetAssets(AssetSystem* assets) {
    installed = assets;
}

} // namespace engine
