/*
 * Reports a record that is not an object at construction, since Field then returns before reading
 * anything.
 */
#include "engine/json_fields.h"

#include <utility>

namespace engine {

JsonFields::JsonFields(const nlohmann::json& record, std::string context)
    : record_(record), context_(std::move(context)), recordIsObject_(record.is_object()) {
    if (!recordIsObject_) {
        errors_.push_back(context_ + ": not a record");
    }
}

} // namespace engine
