#pragma once

#include "state/text/localization.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One shared text table ("Localize/System", "Localize/Common", "Localize/Equip", "Localize/Help"),
// looked up by key in the language of its last refresh.
class LocalizeMaster {
public:
    using OneLine = Localization::OneLine;
    using MultiLine = Localization::MultiLine;
    using Args = std::vector<std::optional<std::string>>;

    std::vector<OneLine> oneLine = Localization::OneLine::Create();
    std::vector<MultiLine> multiLine = Localization::MultiLine::Create();

    static LocalizeMaster& System();
    static LocalizeMaster& Common();
    static LocalizeMaster& Equip();
    static LocalizeMaster& Help();

    // Rebuilds the lookup in the current language. A key authored twice keeps its first text.
    void Reflash();
    static void ReflashAll();

    std::string Get(std::string_view key) const { return Get(key, {}); }
    std::string Get(std::string_view key, const Args& args) const;
    // "Table.key", the table one of Common, Equip, Help, System.
    static std::string GetGlobal(std::string_view key, const Args& args = {});
    bool IsExist(std::string_view key) const;

    void ReadFields(engine::JsonFields& fields);
    // Reads a table from its built-in resource; an empty table (logged) when missing or malformed.
    static std::unique_ptr<LocalizeMaster> Load(const std::string& resourceName);

private:
    std::map<std::string, std::string, std::less<>> data_;
};
