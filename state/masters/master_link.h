#pragma once

#include "engine/assets.h"
#include "state/masters/i_resource_master.h"
#include "state/util/authored_fields.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// A master that another master names directly (a castle's monsters, a monster's summon): authored
// as the other asset's address and read with it on first use, so it is at hand wherever its owner
// is. The linked master holds no load handle of its own; it lives as long as its owners.
template <class T> class MasterLink {
public:
    MasterLink() = default;
    explicit MasterLink(std::string address) : address_(std::move(address)) {}

    const std::string& Address() const { return address_; }
    bool IsSet() const { return !address_.empty(); }

    // The linked master; null (logged) when the address names no readable asset.
    std::shared_ptr<T> Get() const {
        if (!resolved_ && IsSet()) {
            resolved_ = true;
            master_ = Resolve(address_);
        }
        return master_;
    }

    bool ReadJson(const nlohmann::json& value) {
        if (!value.is_string()) {
            return false;
        }
        address_ = value.get<std::string>();
        resolved_ = false;
        master_.reset();
        return true;
    }

    friend bool operator==(const MasterLink& a, const MasterLink& b) { return a.address_ == b.address_; }

private:
    static std::shared_ptr<T> Resolve(const std::string& address) {
        const engine::AssetDocument document = engine::GetAssets().LoadDependency(address);
        if (document == nullptr) {
            return nullptr;
        }
        auto master = std::make_shared<T>();
        if (!ReadAuthoredFields(*master, *document, address, T::ClassName)) {
            return nullptr;
        }
        master->name = IResourceMaster::AssetNameOf(address);
        return master;
    }

    std::string address_;
    mutable bool resolved_ = false;
    mutable std::shared_ptr<T> master_;
};
