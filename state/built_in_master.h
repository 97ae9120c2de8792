#pragma once

#include "engine/assets.h"
#include "engine/json_fields.h"
#include "engine/log.h"

#include <memory>
#include <string>

// Reads the built-in resource T::BuiltInName into a new T named after it; null when the resource
// is missing, or malformed (each bad field logged).
template <class T> std::shared_ptr<T> LoadBuiltInMaster() {
    const std::string resourceName(T::BuiltInName);
    const engine::AssetDocument document = engine::GetAssets().LoadBuiltIn(resourceName);
    if (document == nullptr) {
        return nullptr;
    }
    auto master = std::make_shared<T>();
    engine::JsonFields fields(*document, resourceName);
    master->ReadFields(fields);
    if (!fields.Ok()) {
        for (const auto& error : fields.Errors()) {
            engine::LogError(std::string(T::ClassName) + " unreadable: " + error);
        }
        return nullptr;
    }
    master->name = resourceName;
    return master;
}
