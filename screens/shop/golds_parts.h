#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "screens/shop/gold_parts.h"

namespace engine::templates {
class ComponentRegistry;
}

// The six gold packs in order, drawn when the part starts: a row of the shop's list, or placed
// in a template such as the gold dialog's.
class GoldsParts final : public engine::Behaviour {
public:
    engine::Ref<GoldParts> gold1Parts;
    engine::Ref<GoldParts> gold2Parts;
    engine::Ref<GoldParts> gold3Parts;
    engine::Ref<GoldParts> gold4Parts;
    engine::Ref<GoldParts> gold5Parts;
    engine::Ref<GoldParts> gold6Parts;

    void Render();

protected:
    void Start() override { Render(); }
};

// The packs' behaviours under their template names, for every template that places them.
void RegisterGoldPartsComponents(engine::templates::ComponentRegistry& registry);
