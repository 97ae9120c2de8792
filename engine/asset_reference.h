#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// A field of one asset that names another; authored as the other asset's address.
struct AssetReference {
    std::string address;

    bool RuntimeKeyIsValid() const { return !address.empty(); }
    bool ReadJson(const nlohmann::json& value) {
        if (!value.is_string()) {
            return false;
        }
        address = value.get<std::string>();
        return true;
    }
    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

} // namespace engine
