#pragma once

#include "engine/json_fields.h"
#include "state/text/localization.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Authored lists of per-language records on the screens' templates. Found by the template
// loader through the record types.
bool ReadValue(const nlohmann::json& json, std::vector<Localization::MultiLine>& value);
bool ReadValue(const nlohmann::json& json, std::vector<Localization::LangTitle>& value);

namespace screens {

// Reads a JSON list of records that read themselves; false (value untouched) unless every item
// is a well-formed record.
template <class Record> bool ReadRecords(const nlohmann::json& json, std::vector<Record>& value) {
    if (!json.is_array()) {
        return false;
    }
    std::vector<Record> records;
    for (const nlohmann::json& item : json) {
        Record record;
        engine::JsonFields fields(item, "item");
        record.ReadFields(fields);
        if (!fields.Ok()) {
            return false;
        }
        records.push_back(std::move(record));
    }
    value = std::move(records);
    return true;
}

} // namespace screens
