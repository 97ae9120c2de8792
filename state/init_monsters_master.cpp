/*
 * Loads one built-in master and shares it through cached_. The first successful call to Master
 * parses the document, and later calls return the same object until ResetForTests drops it. A
 * missing or malformed resource gives null and is not cached, so the next call tries again.
 */
#include "state/init_monsters_master.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "state/monster_master.h"

void InitMonstersMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("monsterMasters", monsterMasters);
}

std::shared_ptr<InitMonstersMaster> InitMonstersMaster::Master() {
    if (cached_) {
        return cached_;
    }
    const engine::AssetDocument document = engine::GetAssets().LoadBuiltIn(std::string(BuiltInName));
    if (document == nullptr) {
        return nullptr;
    }
    auto master = std::make_shared<InitMonstersMaster>();
    engine::JsonFields fields(*document, std::string(BuiltInName));
    master->ReadFields(fields);
    if (!fields.Ok()) {
        for (const auto& error : fields.Errors()) {
            engine::LogError(std::string(ClassName) + " unreadable: " + error);
        }
        return nullptr;
    }
    master->name = std::string(BuiltInName);
    cached_ = std::move(master);
    return cached_;
}

// Releases only the cache's own reference; a caller still holding the old master keeps it alive.
void InitMonstersMaster::ResetForTests() {
    cached_.reset();
}
