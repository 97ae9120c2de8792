/*
 * Picks a random advertised game among those that have a usable link.
 */
#include "presentation/ads/local_ad_master.h"

#include "engine/random.h"

void LocalAdMaster::AdData::ReadFields(engine::JsonFields& fields) {
    fields.Field("iosURL", iosURL).Field("androidURL", androidURL).Field("image", image);
}

std::optional<LocalAdMaster::AdData> LocalAdMaster::GetAdData() const {
    std::vector<const AdData*> linked;
    for (const AdData& data : adData) {
        // The length must exceed 5, so "https" alone is left out of the draw.
        if (data.GetURL().size() > MinimumUrlLength) {
            linked.push_back(&data);
        }
    }
    if (linked.empty()) {
        return std::nullopt;
    }
    // Indexing relies on Range leaving out its upper bound; the empty list has already returned.
    return *linked[engine::GetRandom().Range(0, static_cast<int>(linked.size()))];
}

void LocalAdMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("adData", adData);
}
