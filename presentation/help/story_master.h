/*
 * Holds a story's localised title and text, filled by ReadFields and looked up again on each call,
 * so a language change needs no reload.
 */
#pragma once

#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"
#include "state/text/localization.h"

#include <string>
#include <string_view>
#include <vector>

// A story scene's title and text, at "Assets/Model/Helps/0_Story/" + its reference + ".asset".
class StoryMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "StoryMaster";
    // Ends in a slash because Story::Show appends the reference and extension directly.
    static constexpr std::string_view Folder = "Assets/Model/Helps/0_Story/";

    std::vector<Localization::LangTitle> LCName = Localization::LangTitle::Create();
    std::vector<Localization::LangMessage> LCTalk = Localization::LangMessage::Create();

    std::string GetName() const { return Localization::Get(LCName); }
    std::string GetTalk() const { return Localization::Get(LCTalk); }
    // Authoring aids.
    std::string NameString() const { return "タイトル - " + GetName(); }
    std::string ShortTalkMessage() const;

    // The keys it reads are the member names LCName and LCTalk.
    void ReadFields(engine::JsonFields& fields) override;
};
