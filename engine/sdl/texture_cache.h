#pragma once

#include "engine/sdl/sdl_handles.h"

#include <cstdint>
#include <functional>
#include <map>

namespace engine::sdl {

struct CacheCounts {
    std::uint64_t hits = 0;
    std::uint64_t misses = 0;
};

// Textures of one renderer by key, made on the first ask and kept while frames use them. A key
// left unused for KeptFrames frames is let go at EndFrame, so the sizes a window passed through
// while being resized do not pile up. A failed make is remembered as null until it is let go,
// so a broken picture is not loaded again every frame.
template <typename Key> class TextureCache {
public:
    static constexpr std::uint64_t KeptFrames = 120;

    // The texture for the key, made by `make` when missing; null when `make` gave null.
    SDL_Texture* Get(const Key& key, const std::function<TexturePtr()>& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            ++counts_.misses;
            found = entries_.emplace(key, Entry{make(), frame_}).first;
        } else {
            ++counts_.hits;
            found->second.lastUsed = frame_;
        }
        return found->second.texture.get();
    }

    void EndFrame() {
        std::erase_if(entries_,
                      [this](const auto& entry) { return frame_ - entry.second.lastUsed >= KeptFrames; });
        ++frame_;
    }

    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }
    const CacheCounts& GetCounts() const { return counts_; }

private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };

    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    CacheCounts counts_;
};

} // namespace engine::sdl
