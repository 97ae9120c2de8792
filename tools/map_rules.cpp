/*
 * Checks the battle maps and the music masters of a loaded pack. CheckMaps only makes sure that a
 * map's music link leads to a music master, while CheckMusic looks into each of those masters, so
 * a bad clip is reported once however many maps use it.
 */
#include "tools/map_rules.h"

#include "state/masters/map_master.h"
#include "state/masters/music_master.h"
#include "tools/sound_rules.h"

void CheckMaps(const ContentPack& pack, Violations& out) {
    for (const auto& [address, map] : pack.Maps()) {
        const std::string file = ContentPack::FileOf(address);
        if (map->mapData.empty()) {
            out.push_back({file, "mapData", "is not set"});
        }
        const auto& music = map->musicAssetReference;
        if (!music.RuntimeKeyIsValid()) {
            out.push_back({file, "musicAssetReference", "is not set"});
        } else if (ContentPack::Find(pack.Music(), music.address) == nullptr) {
            out.push_back({file, "musicAssetReference", "names no music master: " + music.address});
        }
    }
}

void CheckMusic(const ContentPack& pack, Violations& out) {
    for (const auto& [address, music] : pack.Music()) {
        const std::string file = ContentPack::FileOf(address);
        if (!music->clip.RuntimeKeyIsValid()) {
            out.push_back({file, "clip", "is not set"});
        } else {
            CheckSound(music->clip.address, file, "clip", out);
        }
        // The range is tested in its negated form so that NaN, which fails every comparison, is
        // reported as well.
        if (!(music->volume > 0.0f && music->volume <= 1.0f)) {
            out.push_back({file, "volume", "must be above 0 and at most 1"});
        }
    }
}
