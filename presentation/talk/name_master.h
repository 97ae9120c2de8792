#pragma once

#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"
#include "state/text/localization.h"

#include <string>
#include <string_view>
#include <vector>

// The speakers' names of every talk, at one address.
class NameMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "NameMaster";
    static constexpr std::string_view Address = "Assets/Model/Helps/NameMaster.asset";
    // What the name plate shows for an id no entry names.
    static constexpr std::string_view UnknownName = "????";

    struct CharacterNames {
        // A new entry's sample id, as the authoring tool writes it.
        std::string id = "https://example.invalid/speaker-names";
        std::vector<Localization::LangTitle> LCName = Localization::LangTitle::Create();

        std::string GetName() const { return Localization::Get(LCName); }
        std::string NameString() const { return "名前 - " + GetName(); }
        void ReadFields(engine::JsonFields& fields);
    };

    std::vector<CharacterNames> characterNames;

    // The name of the last entry of that id; UnknownName when none has it.
    std::string NameOf(std::string_view nameId) const;

    void ReadFields(engine::JsonFields& fields) override;
};
