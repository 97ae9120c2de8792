#pragma once

#include "engine/json_fields.h"
#include "engine/log.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Reads an authored record into target through its ReadFields, logging every field that cannot be
// read as label + " unreadable: " + the reason. False when the record or one of its fields was unreadable.
template <class T>
bool ReadAuthoredFields(T& target, const nlohmann::json& record, const std::string& source,
                        std::string_view label) {
    engine::JsonFields fields(record, source);
    target.ReadFields(fields);
    for (const auto& error : fields.Errors()) {
        engine::LogError(std::string(label) + " unreadable: " + error);
    }
    return fields.Ok();
}
