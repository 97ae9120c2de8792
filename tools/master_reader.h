#pragma once

#include "engine/assets.h"
#include "engine/json_fields.h"
#include "tools/content_pack.h"
#include "tools/violation.h"

#include <optional>
#include <string>

// The master at the address, read by its own field reader; nothing, with the reasons in out, when
// the file is missing, not an object or holds a field of the wrong type.
template <class T> std::optional<T> ReadMaster(const std::string& address, Violations& out) {
    const std::string file = ContentPack::FileOf(address);
    const engine::AssetDocument document = engine::GetAssets().LoadDependency(address);
    if (document == nullptr || !document->is_object()) {
        out.push_back({file, "(file)", "is missing or not a JSON object"});
        return std::nullopt;
    }
    T master;
    engine::JsonFields fields(*document, "");
    master.ReadFields(fields);
    for (const std::string& error : fields.Errors()) {
        out.push_back({file, error, "wrong type"});
    }
    return fields.Ok() ? std::optional<T>(std::move(master)) : std::nullopt;
}
