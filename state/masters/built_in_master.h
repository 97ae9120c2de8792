#pragma once

#include "engine/assets.h"
#include "state/util/authored_fields.h"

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
    if (!ReadAuthoredFields(*master, *document, resourceName, T::ClassName)) {
        return nullptr;
    }
    master->name = resourceName;
    return master;
}
