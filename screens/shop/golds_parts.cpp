/*
 * Hands each pack slot its kind and registers the behaviours that pack templates use. GoldsParts
 * does no reckoning itself; its Render passes the work on to each GoldParts.
 */
#include "screens/shop/golds_parts.h"

#include "engine/templates/component_registry.h"

#include <array>
#include <cstddef>

void GoldsParts::Render() {
    // Must stay in the order of GoldParts::Kinds, as both are read with the same index.
    const std::array<GoldParts*, 6> packs{gold1Parts.Get(), gold2Parts.Get(), gold3Parts.Get(),
                                          gold4Parts.Get(), gold5Parts.Get(), gold6Parts.Get()};
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // An empty slot is skipped without shifting the rest: with no second pack, the third still
        // draws Gold3.
        if (packs[i] != nullptr) {
            packs[i]->Render(GoldParts::Kinds[i]);
        }
    }
}

// Called from the registering functions of both the gold dialog and the shop scene, so a field
// added here reaches both.
void RegisterGoldPartsComponents(engine::templates::ComponentRegistry& registry) {
    using engine::templates::FieldTable;
    registry.Register<GoldParts>("GoldParts", [](FieldTable<GoldParts>& table) {
        table.Reference("titleText", &GoldParts::titleText)
            .Reference("goldImage", &GoldParts::goldImage)
            .Reference("goldText", &GoldParts::goldText)
            .Reference("buyButton", &GoldParts::buyButton)
            .Reference("prayerText", &GoldParts::prayerText)
            .Document("goldSpriteAtlas", &GoldParts::goldSpriteAtlas)
            .Field("localize", &GoldParts::localize);
    });
    registry.Register<GoldsParts>("GoldsParts", [](FieldTable<GoldsParts>& table) {
        table.Reference("gold1Parts", &GoldsParts::gold1Parts)
            .Reference("gold2Parts", &GoldsParts::gold2Parts)
            .Reference("gold3Parts", &GoldsParts::gold3Parts)
            .Reference("gold4Parts", &GoldsParts::gold4Parts)
            .Reference("gold5Parts", &GoldsParts::gold5Parts)
            .Reference("gold6Parts", &GoldsParts::gold6Parts);
    });
}
