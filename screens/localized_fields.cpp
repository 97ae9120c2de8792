/*
 * Gives the template loader its list readers, both resting on ReadRecords, so one malformed record
 * rejects the whole list.
 */
#include "screens/localized_fields.h"

bool ReadValue(const nlohmann::json& json, std::vector<Localization::MultiLine>& value) {
    return screens::ReadRecords(json, value);
}

bool ReadValue(const nlohmann::json& json, std::vector<Localization::LangTitle>& value) {
    return screens::ReadRecords(json, value);
}
