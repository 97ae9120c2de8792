#pragma once

#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"
#include "state/text/localization.h"

#include <string>
#include <string_view>
#include <vector>

// A talk script: a title and the steps of one scene between up to two portraits, at
// "Assets/Model/Helps/" + its reference + ".asset".
class TalksMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "TalksMaster";
    static constexpr std::string_view Folder = "Assets/Model/Helps/";

    enum class Kind {
        Talk = 0,
        ShowLeftCharacer = 10,
        ShowRightCharacter = 11,
        ChangeLeftCharacter = 20,
        ChangeRightCharacter = 21,
        RemoveLeftCharacter = 22,
        RemoveRightCharacter = 23,
    };
    // The speaker's side of a spoken step; None is narration, with no name plate.
    enum class ShowCharacter { None = 0, Left = 1, Right = 2 };

    struct Flow {
        Kind kind = Kind::Talk;
        ShowCharacter showCharacterPosition = ShowCharacter::None;
        // The portrait's sprite address of a show or change step.
        std::string characterSprite;
        // The speaker's id in the speaker names, or "Derez" for the castle's lord.
        std::string nameId;
        std::vector<Localization::LangMessage> LCTalk = Localization::LangMessage::Create();

        std::string GetTalk() const { return Localization::Get(LCTalk); }
        // Authoring aids.
        bool IsUseTalk() const { return kind == Kind::Talk; }
        bool IsUseCharacter() const;
        bool IsUseTalkName() const { return IsUseTalk() && showCharacterPosition != ShowCharacter::None; }
        std::string CharacterSpriteName() const;
        std::string ShortTalkMessage() const;

        void ReadFields(engine::JsonFields& fields);
    };

    std::vector<Localization::LangTitle> LCName = Localization::LangTitle::Create();
    std::vector<Flow> flows;

    static std::string AddressOf(std::string_view reference);
    std::string GetName() const { return Localization::Get(LCName); }
    // Authoring aids: the editor's label, and a new step that follows on from the last ones.
    std::string NameString() const { return "タイトル - " + GetName(); }
    void CreateNext();

    void ReadFields(engine::JsonFields& fields) override;
};

std::string_view ToString(TalksMaster::Kind kind);
bool FromName(std::string_view name, TalksMaster::Kind& kind);
std::string_view ToString(TalksMaster::ShowCharacter side);
bool FromName(std::string_view name, TalksMaster::ShowCharacter& side);

// The first `units` UTF-16 units of a text, cut at a code point boundary.
std::string CutToUtf16Units(std::string_view utf8, std::size_t units);
