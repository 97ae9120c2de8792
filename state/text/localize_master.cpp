/*
 * Serves keyed texts from four tables, each loaded on first use and kept until the run's statics
 * are reset. Loading fills the authored lists; Reflash turns them into a map from key to text in
 * the current language, and Get reads only that map. After a language change ReflashAll has to
 * run, or lookups keep giving the former language's texts.
 */
#include "state/text/localize_master.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/run_statics.h"
#include "state/config/settings.h"
#include "state/util/authored_fields.h"
#include "state/util/string_extenstions.h"
#include "state/util/util.h"

namespace {

struct Table {
    const char* name;
    std::unique_ptr<LocalizeMaster> master;
};

Table tables[] = {{"Common", nullptr}, {"Equip", nullptr}, {"Help", nullptr}, {"System", nullptr}};

// The tables are read from the run's content; a new run reads them again.
const engine::RunStaticReset reset{engine::ResetOrder::Pools, [] {
                                       // This destroys the masters, so a LocalizeMaster reference
                                       // obtained earlier must not be used afterwards.
                                       for (auto& table : tables) {
                                           table.master.reset();
                                       }
                                   }};

Table& TableNamed(std::string_view name) {
    for (auto& table : tables) {
        if (name == table.name) {
            return table;
        }
    }
    // An unknown name falls back to the first table, Common.
    return tables[0];
}

LocalizeMaster& Loaded(std::string_view name) {
    Table& table = TableNamed(name);
    // Load returns an object even on failure, so a table that could not be read stays as an empty
    // one and is not tried again until the reset.
    if (table.master == nullptr) {
        table.master = LocalizeMaster::Load("Localize/" + std::string(table.name));
        table.master->Reflash();
    }
    return *table.master;
}

// Keep these equal to the names in tables: one that is absent there would resolve to Common.
constexpr std::string_view TableNames[] = {"Common", "Equip", "Help", "System"};

} // namespace

LocalizeMaster& LocalizeMaster::System() {
    return Loaded("System");
}

LocalizeMaster& LocalizeMaster::Common() {
    return Loaded("Common");
}

LocalizeMaster& LocalizeMaster::Equip() {
    return Loaded("Equip");
}

LocalizeMaster& LocalizeMaster::Help() {
    return Loaded("Help");
}

void LocalizeMaster::Reflash() {
    data_.clear();
    const auto add = [this](const std::string& key, std::string text) {
        // The record that Create puts into a fresh list has a blank key and is left out of the
        // lookup.
        if (key.empty()) {
            return;
        }
        if (!data_.emplace(key, std::move(text)).second) {
            engine::LogError("Duplicate text key, the first is kept: " + key);
        }
    };
    // One-line texts go in first, so they win when a multi-line text has the same key.
    for (const auto& entry : oneLine) {
        add(entry.key, Localization::Get(entry.LCValue));
    }
    for (const auto& entry : multiLine) {
        add(entry.key, Localization::Get(entry.LCValue));
    }
}

void LocalizeMaster::ReflashAll() {
    for (std::string_view name : TableNames) {
        // Loaded also reads in the tables that were not used yet.
        Loaded(name).Reflash();
    }
}

std::string LocalizeMaster::Get(std::string_view key, const Args& args) const {
    const auto it = data_.find(key);
    if (it == data_.end()) {
        if (!Settings::ProductionMode) {
            engine::LogError(std::string(key) + "のメッセージがありません。");
        }
        return {};
    }
    return StringExtenstions::ReplaceArg(it->second, args);
}

std::string LocalizeMaster::GetGlobal(std::string_view key, const Args& args) {
    const auto dot = key.find('.');
    const std::string_view table = key.substr(0, dot);
    // Without a dot, table is the whole key. A key "Help" would then match a table name, and npos
    // + 1 wraps to 0, so "Help" would be looked up in itself.
    if (dot != std::string_view::npos) {
        for (std::string_view name : TableNames) {
            if (name == table) {
                std::string_view rest = key.substr(dot + 1);
                // Only the part up to the next dot counts: "System.Title.Sub" looks up "Title" in
                // System.
                return Loaded(name).Get(rest.substr(0, rest.find('.')), args);
            }
        }
    }
    engine::LogError(std::string(key) + "のメッセージがありません。");
    return {};
}

bool LocalizeMaster::IsExist(std::string_view key) const {
    return data_.contains(key);
}

void LocalizeMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("oneLine", oneLine).Field("multiLine", multiLine);
}

std::unique_ptr<LocalizeMaster> LocalizeMaster::Load(const std::string& resourceName) {
    const engine::AssetDocument document = engine::GetAssets().LoadBuiltIn(resourceName);
    auto loaded = std::make_unique<LocalizeMaster>();
    // A partly read table is discarded for an empty one. The lookup map is still empty on return;
    // the caller has to run Reflash.
    if (document == nullptr || !ReadAuthoredFields(*loaded, *document, resourceName, "Text table")) {
        return std::make_unique<LocalizeMaster>();
    }
    return loaded;
}
