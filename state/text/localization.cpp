/*
 * Picks the text of the current language out of per-language lists. CurrentLanguage resolves the
 * language from the cache, the stored preference or the device, and both list overloads of Get
 * search with the result. The keyed OneLine and MultiLine lookups find their record first and then
 * go through those overloads. Preference, device and enum meet by language name, not by number.
 */
#include "state/text/localization.h"

#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "platform/device_language.h"
#include "state/config/player_prefs_keys.h"
#include "state/util/util.h"

#include <algorithm>

namespace {

// SetCurrentLanguage writes these names to the preferences, so after renaming one, a choice stored
// under the old name no longer matches.
constexpr engine::EnumName<Language> LanguageNames[] = {
    {Language::English, "English"}, {Language::Japanese, "Japanese"},
    {Language::Spanish, "Spanish"}, {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::Unknown, "Unknown"},
};

// Unknown is not in supportLangs and so counts as unsupported.
bool IsSupported(Language language) {
    return std::ranges::find(Localization::supportLangs, language) != Localization::supportLangs.end();
}

// One blank entry per offered language, in the order of supportLangs: four entries, Japanese
// first. Entry must be an aggregate with the language first and the text second.
template <class Entry> std::vector<Entry> EmptyPerLanguage() {
    std::vector<Entry> list;
    for (Language language : Localization::supportLangs) {
        list.push_back({language, {}});
    }
    return list;
}

} // namespace

Language Localization::currentLanguage = Language::Unknown;
// A new run starts unresolved, so its first CurrentLanguage call reads the preference again.
const engine::RunStaticReset Localization::reset_{engine::ResetOrder::Values,
                                                  [] { currentLanguage = Language::Unknown; }};

std::string_view ToString(Language language) {
    return engine::NameOf(LanguageNames, language);
}

bool FromName(std::string_view name, Language& language) {
    return engine::ValueOf(LanguageNames, name, language);
}

std::vector<Localization::LangTitle> Localization::LangTitle::Create() {
    return EmptyPerLanguage<LangTitle>();
}

void Localization::LangTitle::ReadFields(engine::JsonFields& fields) {
    fields.Field("language", language).Field("title", title);
}

std::vector<Localization::LangMessage> Localization::LangMessage::Create() {
    return EmptyPerLanguage<LangMessage>();
}

void Localization::LangMessage::ReadFields(engine::JsonFields& fields) {
    fields.Field("language", language).Field("message", message);
}

std::vector<Localization::OneLine> Localization::OneLine::Create() {
    return {OneLine{}};
}

// An unknown key gives an empty string without a log, unlike MultiLine::Get, which logs and gives
// a dash.
std::string Localization::OneLine::Get(std::string_view key, const std::vector<OneLine>& list) {
    const auto it = std::ranges::find(list, key, &OneLine::key);
    return it != list.end() ? Localization::Get(it->LCValue) : std::string();
}

void Localization::OneLine::ReadFields(engine::JsonFields& fields) {
    fields.Field("key", key).Field("LCValue", LCValue);
}

std::vector<Localization::MultiLine> Localization::MultiLine::Create() {
    return {MultiLine{}};
}

std::string Localization::MultiLine::Get(std::string_view key, const std::vector<MultiLine>& list) {
    const auto it = std::ranges::find(list, key, &MultiLine::key);
    if (it == list.end()) {
        Util::ErrorLog(std::string(key) + "のメッセージがありません。");
        return "-";
    }
    return Localization::Get(it->LCValue);
}

void Localization::MultiLine::ReadFields(engine::JsonFields& fields) {
    fields.Field("key", key).Field("LCValue", LCValue);
}

Language Localization::CurrentLanguage() {
    if (currentLanguage != Language::Unknown) {
        return currentLanguage;
    }
    std::string stored = engine::GetPreferences().GetString(ToString(PlayerPrefsKeys::CurrentLang));
    // The device is asked only when nothing is stored. A stored name that is not offered skips the
    // device and ends at the fallback.
    if (stored.empty()) {
        stored = platform::DeviceLanguageName();
    }
    for (Language language : supportLangs) {
        if (ToString(language) == stored) {
            // A language taken from the device is cached for the run but not written to the
            // preferences; only SetCurrentLanguage stores one.
            currentLanguage = language;
            return language;
        }
    }
    return supportLangs.front();
}

void Localization::SetCurrentLanguage(Language language) {
    // This also turns away Unknown, so the cache cannot be emptied through this call.
    if (!IsSupported(language)) {
        return;
    }
    currentLanguage = language;
    engine::GetPreferences().SetString(ToString(PlayerPrefsKeys::CurrentLang), ToString(language));
}

// The first entry of the current language wins. A list without one gives an empty string; no other
// language is tried.
std::string Localization::Get(const std::vector<LangTitle>& list) {
    const Language current = CurrentLanguage();
    const auto it = std::ranges::find(list, current, &LangTitle::language);
    if (it != list.end()) {
        return it->title;
    }
    // Lists what did arrive for the log, such as "Japanese:abc,English:def".
    std::string entries;
    for (const auto& entry : list) {
        entries += std::string(entries.empty() ? "" : ",") + std::string(ToString(entry.language)) + ":" +
                   entry.title;
    }
    engine::LogError("想定外のmessagesが送られてきた。=" + entries);
    return {};
}

std::string Localization::Get(const std::vector<LangMessage>& list) {
    const Language current = CurrentLanguage();
    const auto it = std::ranges::find(list, current, &LangMessage::language);
    if (it != list.end()) {
        return it->message;
    }
    // Here the log names the languages alone, without their messages.
    std::string languages;
    for (const auto& entry : list) {
        languages += std::string(languages.empty() ? "" : ",") + std::string(ToString(entry.language));
    }
    engine::LogError("想定外のmessagesが送られてきた。= " + languages);
    return {};
}
