/*
 * Loads a sprite entry by turning its short reference into an asset path, and reads its one JSON
 * field.
 */
#include "presentation/sprites/sprite_master.h"

#include "state/masters/resource_master.h"

engine::Task<std::shared_ptr<SpriteMaster>> SpriteMaster::Create(const std::string& modelReference) {
    return ResourceMaster::Create<SpriteMaster>("Assets/Model/" + modelReference + ".asset");
}

void SpriteMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("sprite", sprite);
}
