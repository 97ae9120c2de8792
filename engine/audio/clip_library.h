#pragma once

#include "engine/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/shared_completion.h"
#include "engine/task.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::audio {

// The clips of a run by address. Each is made once (a sound file decoded, a sound document
// rendered) and kept while the kept clips fit a memory budget, the least recently asked going
// first, so a scene that comes back finds its sounds made. Prepare makes a clip on a thread of its
// own when rendering off the main thread is on (the game turns it on; it is off by default, so
// tests and tools stay exact to the frame). Main thread only: a render thread touches nothing but
// its own clip, and hands it back through the main-thread dispatcher.
class ClipLibrary {
public:
    // Room for every sound of the shipped pack at once (about 36 MB of samples).
    static constexpr std::size_t DefaultBudgetBytes = std::size_t{64} << 20;

    explicit ClipLibrary(std::size_t budgetBytes = DefaultBudgetBytes);
    // Waits for the renders in flight.
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // The clip, kept or made now (waiting for its render when one is in flight). Null, logged when
    // it is made, when the address holds no readable sound.
    ClipPtr Get(AssetSystem& assets, const std::string& address);
    // The same, made off the main thread when that is on: the task continues in a later frame's
    // drain of posted work once the clip is made, and at once when it is kept.
    Task<ClipPtr> Prepare(AssetSystem& assets, std::string address);

    void SetRendersOffThread(bool offThread) { offThread_ = offThread; }
    bool Keeps(const std::string& address) const;
    std::size_t KeptBytes() const { return keptBytes_; }
    // Forgets every clip: renders in flight are waited for, and what waits on them is cancelled.
    void Clear();

private:
    struct Made {
        ClipPtr clip;
        std::vector<std::string> errors;
    };
    struct Entry {
        ClipPtr clip;
        bool made = false;
        std::shared_future<Made> rendering;
        // Those a Prepare left waiting; woken by the render's hand-back.
        std::unique_ptr<SharedCompletion<ClipPtr>> waiters;
        std::uint64_t lastUse = 0;
    };

    Entry& StartRender(AssetSystem& assets, const std::string& address);
    void Keep(Entry& entry, Made made);
    void HandBack(const std::string& address, std::uint64_t generation);
    void Evict(const Entry& kept);

    std::unordered_map<std::string, Entry> entries_;
    std::size_t budgetBytes_;
    std::size_t keptBytes_ = 0;
    std::uint64_t uses_ = 0;
    // Hand-backs of renders started before the last Clear find another generation and are dropped.
    std::uint64_t generation_ = 0;
    bool offThread_ = false;
    // Hand-backs still queued when the library goes find it gone.
    std::shared_ptr<ClipLibrary*> self_;
};

// The run's library, cleared with the run's statics (which also turn rendering off the main thread
// off again).
ClipLibrary& GetClipLibrary();

} // namespace engine::audio
