/*
 * Holds the script side of a talk: reads titles and steps from JSON, converts step kinds and sides
 * to and from their names, and builds asset addresses. The rest serves authoring, with short
 * labels for steps and CreateNext, which appends a step guessed from the ones before it.
 */
#include "presentation/talk/talks_master.h"

#include "engine/enum_names.h"
#include "engine/ui/utf8.h"

namespace {

using Kind = TalksMaster::Kind;
using Side = TalksMaster::ShowCharacter;

// Both conversions look only in this table, so a new Kind needs a row here as well as in the enum.
constexpr engine::EnumName<Kind> KindNames[] = {
    {Kind::Talk, "Talk"},
    {Kind::ShowLeftCharacer, "ShowLeftCharacer"},
    {Kind::ShowRightCharacter, "ShowRightCharacter"},
    {Kind::ChangeLeftCharacter, "ChangeLeftCharacter"},
    {Kind::ChangeRightCharacter, "ChangeRightCharacter"},
    {Kind::RemoveLeftCharacter, "RemoveLeftCharacter"},
    {Kind::RemoveRightCharacter, "RemoveRightCharacter"},
};

constexpr engine::EnumName<Side> SideNames[] = {
    {Side::None, "None"}, {Side::Left, "Left"}, {Side::Right, "Right"}};

constexpr std::size_t ShortMessageUnits = 18;

} // namespace

std::string_view ToString(TalksMaster::Kind kind) {
    return engine::NameOf(KindNames, kind);
}

bool FromName(std::string_view name, TalksMaster::Kind& kind) {
    return engine::ValueOf(KindNames, name, kind);
}

std::string_view ToString(TalksMaster::ShowCharacter side) {
    return engine::NameOf(SideNames, side);
}

bool FromName(std::string_view name, TalksMaster::ShowCharacter& side) {
    return engine::ValueOf(SideNames, name, side);
}

// Counts in UTF-16 units but copies whole code points, so a character is never split. One above
// 0xFFFF costs two units: with a limit of 2, "a" followed by an emoji gives just "a", since the
// emoji would bring the count to 3.
std::string CutToUtf16Units(std::string_view utf8, std::size_t units) {
    std::string cut;
    std::size_t used = 0;
    for (const char32_t codePoint : engine::ui::DecodeUtf8(utf8)) {
        used += codePoint > 0xFFFF ? 2 : 1;
        if (used > units) {
            break;
        }
        engine::ui::AppendUtf8(cut, codePoint);
    }
    return cut;
}

bool TalksMaster::Flow::IsUseCharacter() const {
    return kind == Kind::ShowLeftCharacer || kind == Kind::ShowRightCharacter ||
           kind == Kind::ChangeLeftCharacter || kind == Kind::ChangeRightCharacter;
}

std::string TalksMaster::Flow::CharacterSpriteName() const {
    return std::string(characterSprite.empty() ? "[未設定] " : "") + "キャラクター画像";
}

std::string TalksMaster::Flow::ShortTalkMessage() const {
    std::string line = GetTalk();
    // Line breaks become spaces so the label stays on one line; the search can resume at the same
    // index because the break there is gone.
    for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at)) {
        line[at] = ' ';
    }
    return line.empty() ? "[会話未設定]" : CutToUtf16Units(line, ShortMessageUnits);
}

void TalksMaster::Flow::ReadFields(engine::JsonFields& fields) {
    fields.Field("kind", kind)
        .Field("showCharacterPosition", showCharacterPosition)
        .Field("characterSprite", characterSprite)
        .Field("nameId", nameId)
        .Field("LCTalk", LCTalk);
}

std::string TalksMaster::AddressOf(std::string_view reference) {
    return std::string(Folder) + std::string(reference) + ".asset";
}

void TalksMaster::CreateNext() {
    const bool hadLast = !flows.empty();
    // A copy, because emplace_back may move the vector's storage and leave a reference to the old
    // last step dangling.
    const Flow last = hadLast ? flows.back() : Flow{};
    flows.emplace_back();
    if (!hadLast) {
        return;
    }
    Flow& next = flows.back();
    switch (last.kind) {
    case Kind::Talk:
        // Assumes a dialogue in turns: after a line on the right the next is on the left and the
        // reverse, while narration is followed by narration.
        next.showCharacterPosition = last.showCharacterPosition == Side::Right  ? Side::Left
                                     : last.showCharacterPosition == Side::Left ? Side::Right
                                                                                : Side::None;
        // The size already counts the new step, so size - 3 is the one before the last. After
        // lines by A and B, the third step takes index 0 and gets A's id again.
        if (flows.size() >= 3 && flows[flows.size() - 3].kind == Kind::Talk) {
            next.nameId = flows[flows.size() - 3].nameId;
        }
        break;
    case Kind::ShowLeftCharacer:
    case Kind::ChangeLeftCharacter:
        // A portrait just shown or changed is expected to speak next; the new step is a Talk by
        // default.
        next.showCharacterPosition = Side::Left;
        break;
    case Kind::ShowRightCharacter:
    case Kind::ChangeRightCharacter:
        next.showCharacterPosition = Side::Right;
        break;
    default:
        break;
    }
}

void TalksMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("LCName", LCName).Field("flows", flows);
}
