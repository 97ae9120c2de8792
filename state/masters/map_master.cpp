/*
 * Reads a map's template address and music reference from authored data.
 */
#include "state/masters/map_master.h"

void MapMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("mapData", mapData).Field("musicAssetReference", musicAssetReference);
}
