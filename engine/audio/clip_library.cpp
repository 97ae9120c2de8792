/*
 * Serves clips by address out of one table, making each when it is first asked for. Get makes a
 * clip on the spot, while Prepare may start a render thread whose posted hand-back runs HandBack
 * on the main thread, storing the clip and waking the waiting tasks. Whichever of Get and HandBack
 * comes first collects the thread's result, and the entry's made flag keeps the other from
 * collecting it again. Clips are stored through Keep, which counts their bytes and evicts others
 * over the budget.
 */
#include "engine/audio/clip_library.h"

#include "engine/audio/clip_loader.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/run_statics.h"

#include <system_error>

namespace engine::audio {
namespace {

// Counts samples only: 1000 samples cost 4000 bytes. A null clip costs nothing, so a failed
// address takes no room in the budget.
std::size_t BytesOf(const ClipPtr& clip) {
    return clip != nullptr ? clip->Samples().size() * sizeof(float) : 0;
}

} // namespace

ClipLibrary::ClipLibrary(std::size_t budgetBytes)
    : budgetBytes_(budgetBytes), self_(std::make_shared<ClipLibrary*>(this)) {
    // Made first, so the dispatcher outlives a library that is a static too.
    MainThreadDispatcher::Instance();
}

ClipLibrary::~ClipLibrary() {
    *self_ = nullptr;
    for (auto& [address, entry] : entries_) {
        if (entry.rendering.valid()) {
            entry.rendering.wait();
        }
    }
}

ClipPtr ClipLibrary::Get(AssetSystem& assets, const std::string& address) {
    const auto found = entries_.find(address);
    if (found != entries_.end()) {
        Entry& entry = found->second;
        entry.lastUse = ++uses_;
        // A render is in flight or its hand-back has not run yet, so get() blocks until the clip
        // is there. The waiters are left on the entry for HandBack to wake.
        if (!entry.made) {
            Keep(entry, entry.rendering.get());
        }
        return entry.clip;
    }
    Made made;
    if (const auto source = FindClipSource(assets, address, made.errors)) {
        made.clip = MakeClip(*source, made.errors);
    }
    // A null clip is stored too, so a bad address is tried and logged once, not on each request,
    // until its entry is evicted or cleared.
    Entry& entry = entries_[address];
    entry.lastUse = ++uses_;
    Keep(entry, std::move(made));
    return entry.clip;
}

Task<ClipPtr> ClipLibrary::Prepare(AssetSystem& assets, std::string address) {
    auto found = entries_.find(address);
    if (found == entries_.end() && !offThread_) {
        co_return Get(assets, address);
    }
    // The reference stays good: an unordered_map does not move its elements when it grows, and
    // Evict spares the entry just kept.
    Entry& entry = found != entries_.end() ? found->second : StartRender(assets, address);
    entry.lastUse = ++uses_;
    if (entry.waiters == nullptr) {
        co_return entry.clip;
    }
    co_return co_await entry.waiters->Wait();
}

ClipLibrary::Entry& ClipLibrary::StartRender(AssetSystem& assets, const std::string& address) {
    Entry& entry = entries_[address];
    Made failed;
    const auto source = FindClipSource(assets, address, failed.errors);
    if (!source) {
        Keep(entry, std::move(failed));
        return entry;
    }
    const std::weak_ptr<ClipLibrary*> library = self_;
    const std::uint64_t generation = generation_;
    try {
        entry.rendering =
            std::async(std::launch::async, [source = *source, library, generation] {
                Made made;
                made.clip = MakeClip(source, made.errors);
                // Posted before the result is returned, so HandBack may run while this thread is
                // still finishing; its get() then waits for the rest.
                MainThreadDispatcher::Instance().Post([library, address = source.address, generation] {
                    if (const auto held = library.lock(); held != nullptr && *held != nullptr) {
                        (*held)->HandBack(address, generation);
                    }
                });
                return made;
            }).share();
    } catch (const std::system_error&) {
        // No thread to be had: made here, as when rendering off the main thread is off.
        Made made;
        made.clip = MakeClip(*source, made.errors);
        Keep(entry, std::move(made));
        return entry;
    }
    // Set only once the thread has started: Prepare takes an entry without waiters as settled and
    // returns its clip at once.
    entry.waiters = std::make_unique<SharedCompletion<ClipPtr>>();
    return entry;
}

// Call it once per entry, as a second call would count the bytes twice. Made comes by value, so it
// stays whole when the future it was copied from is reset here.
void ClipLibrary::Keep(Entry& entry, Made made) {
    LogClipErrors(made.errors);
    entry.clip = std::move(made.clip);
    entry.made = true;
    entry.rendering = {};
    keptBytes_ += BytesOf(entry.clip);
    Evict(entry);
}

void ClipLibrary::HandBack(const std::string& address, std::uint64_t generation) {
    const auto found = entries_.find(address);
    // The address alone is not enough: after a Clear the same address may have a new entry with a
    // render of its own.
    if (generation != generation_ || found == entries_.end()) {
        return;
    }
    Entry& entry = found->second;
    if (!entry.made) {
        Keep(entry, entry.rendering.get());
    }
    if (entry.waiters != nullptr) {
        // The woken tasks may ask the library again: nothing of the entry is used after.
        const ClipPtr clip = entry.clip;
        const auto waiters = std::move(entry.waiters);
        waiters->SetResult(clip);
    }
}

// Entries in flight or with waiters are passed over, so the total may stay above the budget when
// nothing else is left. With a budget of 64 MB, 60 kept and 10 added, dropping an oldest clip of 8
// leaves 62 and ends the loop.
void ClipLibrary::Evict(const Entry& kept) {
    while (keptBytes_ > budgetBytes_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            const Entry& entry = it->second;
            if (&entry != &kept && entry.made && entry.waiters == nullptr &&
                (oldest == entries_.end() || entry.lastUse < oldest->second.lastUse)) {
                oldest = it;
            }
        }
        if (oldest == entries_.end()) {
            return;
        }
        keptBytes_ -= BytesOf(oldest->second.clip);
        entries_.erase(oldest);
    }
}

// Also true for an address whose clip came out null; false while a render has not been collected.
bool ClipLibrary::Keeps(const std::string& address) const {
    const auto found = entries_.find(address);
    return found != entries_.end() && found->second.made;
}

void ClipLibrary::Clear() {
    ++generation_;
    keptBytes_ = 0;
    // Taken out first: cancelling a waiter runs its task, which may ask the library again.
    const auto dropped = std::move(entries_);
    // A moved-from map has no promised content, so it is emptied explicitly before any task can
    // look into it.
    entries_.clear();
    for (const auto& [address, entry] : dropped) {
        if (entry.rendering.valid()) {
            entry.rendering.wait();
        }
    }
}

ClipLibrary& GetClipLibrary() {
    static ClipLibrary library;
    return library;
}

namespace {

const RunStaticReset reset{ResetOrder::Pools, [] {
                               GetClipLibrary().Clear();
                               GetClipLibrary().SetRendersOffThread(false);
                           }};

} // namespace

} // namespace engine::audio
