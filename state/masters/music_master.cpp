#include "state/masters/music_master.h"

void MusicMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("clip", clip).Field("volume", volume);
}
