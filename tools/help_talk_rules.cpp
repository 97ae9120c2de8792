/*
 * Reads the speaker names first, then walks the help bits and checks the talk script of each
 * against them. ReadRecord is the one way in for both kinds of record: it reports why a record
 * cannot be read, and its callers check contents only when it returns true. CheckTalk looks at the
 * title and hands each step to CheckStep, which checks picture, lines and speaker. Nothing stops
 * the whole run; violations gather in one shared list.
 */
#include "tools/help_talk_rules.h"

#include "engine/assets.h"
#include "engine/json_fields.h"
#include "presentation/talk/name_master.h"
#include "presentation/talk/talk_dialog.h"
#include "presentation/talk/talks_master.h"
#include "state/models/help_bit.h"
#include "state/text/localization.h"
#include "state/util/character_count.h"
#include "tools/localized_text_check.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using StepKind = TalksMaster::Kind;
using Side = TalksMaster::ShowCharacter;
using TalkStep = TalksMaster::Flow;
using TalkScript = TalksMaster;
using SpeakerName = NameMaster::CharacterNames;
using SpeakerNames = NameMaster;

constexpr std::size_t MinimumTitleLength = 2;

// Reads the record at an address into into; false, with the reason in out, when it cannot be read.
template <class T>
bool ReadRecord(const std::string& address, const std::string& missingRule, T& into, Violations& out) {
    const std::string file = ContentPack::FileOf(address);
    engine::AssetSystem& assets = engine::GetAssets();
    // The tests go from the outside in: address known, JSON readable, root an object. Each has its
    // own message, and the fields are read only after all three hold.
    if (!assets.Contains(address)) {
        out.push_back({file, "(file)", missingRule});
        return false;
    }
    const engine::AssetDocument document = assets.LoadDependency(address);
    if (document == nullptr) {
        out.push_back({file, "(file)", "is not readable JSON"});
        return false;
    }
    if (!document->is_object()) {
        out.push_back({file, "(file)", "is not a JSON object"});
        return false;
    }
    engine::JsonFields fields(*document, "");
    into.ReadFields(fields);
    // Field errors are all passed on, not just the first, but a single one makes the read fail, so
    // callers do not judge a half-filled record.
    for (const std::string& error : fields.Errors()) {
        out.push_back(FieldReadViolation(file, error));
    }
    return fields.Ok();
}

// The ids the speaker names define; empty when the names cannot be read.
std::set<std::string, std::less<>> CheckSpeakerNames(Violations& out) {
    SpeakerNames names;
    std::set<std::string, std::less<>> ids;
    if (!ReadRecord(std::string(NameMaster::Address), "is missing: the talks' speakers are named there",
                    names, out)) {
        // With no ids to compare against, Talk steps that need a named speaker are reported as
        // well.
        return ids;
    }
    const std::string file = ContentPack::FileOf(NameMaster::Address);
    for (std::size_t i = 0; i < names.characterNames.size(); ++i) {
        const SpeakerName& name = names.characterNames[i];
        const std::string field = "characterNames[" + std::to_string(i) + "]";
        // The authoring tool's sample id counts as none.
        if (name.id.empty() || name.id == SpeakerName{}.id) {
            out.push_back({file, field + ".id", "is not set"});
        }
        CheckLanguages(name.LCName, file, field + ".LCName", out);
        ids.insert(name.id);
    }
    return ids;
}

void CheckStep(const TalkStep& step, const std::set<std::string, std::less<>>& speakers,
               const std::string& file, const std::string& field, Violations& out) {
    // An empty text from ToString marks a value that is no known kind. The other checks depend on
    // the kind, so the step is left after this one violation.
    if (ToString(step.kind).empty()) {
        out.push_back({file, field + ".kind", "is no step kind: the talk would stop there"});
        return;
    }
    // Runs before the kind is narrowed to Talk, so a step of another kind that uses a character
    // has its picture checked too. An empty sprite is reported as unset and never looked up.
    if (step.IsUseCharacter()) {
        if (step.characterSprite.empty()) {
            out.push_back({file, field + ".characterSprite", "is not set"});
        } else if (!engine::GetAssets().MediaFile(step.characterSprite)) {
            out.push_back(
                {file, field + ".characterSprite", "is no picture of the pack: " + step.characterSprite});
        }
    }
    if (step.kind != StepKind::Talk) {
        return;
    }
    CheckLanguages(step.LCTalk, file, field + ".LCTalk", out);
    if (ToString(step.showCharacterPosition).empty()) {
        // The order matters: an unknown side is reported alone. With Side::None no speaker is
        // asked for, and LordId passes without being among the speaker names.
        out.push_back({file, field + ".showCharacterPosition", "is no side"});
    } else if (step.showCharacterPosition != Side::None && step.nameId != TalkDialog::LordId &&
               !speakers.contains(step.nameId)) {
        out.push_back({file, field + ".nameId",
                       step.nameId.empty() ? std::string("is not set")
                                           : "names no speaker of the speaker names: " + step.nameId});
    }
}

void CheckTalk(HelpBit bit, const std::set<std::string, std::less<>>& speakers, Violations& out) {
    const std::string reference = HelpFlgExtentions::TalkReference(bit);
    const std::string member = reference.substr(reference.find('/') + 1);
    // The address keeps the whole reference under the talks folder; only the part after the slash
    // goes into the message.
    const std::string address = ContentPack::Address(TalksMaster::Folder, reference);
    const std::string file = ContentPack::FileOf(address);
    TalkScript talk;
    if (!ReadRecord(address, "is missing: the help " + member + " plays this talk", talk, out)) {
        return;
    }
    CheckLanguages(talk.LCName, file, "LCName", out);
    for (const auto& title : talk.LCName) {
        // Counts characters rather than bytes, since one character can take several bytes in UTF-8
        // and size() would let it pass. Empty titles are left out of this length rule.
        if (!title.title.empty() && CharacterCount(title.title) < MinimumTitleLength) {
            out.push_back({file, "LCName",
                           "the " + std::string(ToString(title.language)) + " title is shorter than " +
                               std::to_string(MinimumTitleLength) +
                               " characters: the help list leaves the talk out"});
        }
    }
    if (talk.flows.empty()) {
        out.push_back({file, "flows", "has no steps"});
    }
    for (std::size_t i = 0; i < talk.flows.size(); ++i) {
        CheckStep(talk.flows[i], speakers, file, "flows[" + std::to_string(i) + "]", out);
    }
}

} // namespace

// The pack installs its asset catalogue while it lives; the talks are read from there.
void CheckHelpTalks(const ContentPack& /*pack*/, Violations& out) {
    const auto speakers = CheckSpeakerNames(out);
    // Shifts one bit at a time, 1, 2, 4 and so on, up to and including Junglegora. That member
    // must stay the highest bit, as a help above it would not be visited.
    for (std::uint64_t value = 1; value <= static_cast<std::uint64_t>(HelpBit::Junglegora); value <<= 1) {
        CheckTalk(static_cast<HelpBit>(value), speakers, out);
    }
}
