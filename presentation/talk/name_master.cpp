/*
 * Turns a speaker id into the localized name for display, from entries read out of JSON.
 */
#include "presentation/talk/name_master.h"

#include <algorithm>

std::string NameMaster::NameOf(std::string_view nameId) const {
    // The search runs backwards, so with ids a, b, a the third entry answers for a.
    const auto found = std::find_if(characterNames.rbegin(), characterNames.rend(),
                                    [nameId](const CharacterNames& entry) { return entry.id == nameId; });
    return found != characterNames.rend() ? found->GetName() : std::string(UnknownName);
}

void NameMaster::CharacterNames::ReadFields(engine::JsonFields& fields) {
    fields.Field("id", id).Field("LCName", LCName);
}

void NameMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("characterNames", characterNames);
}
