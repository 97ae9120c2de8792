/*
 * Checks localised text lists for missing, repeated, empty and too short texts. Both
 * CheckLanguages overloads hand their list to the one template CheckEachLanguage, which reads an
 * entry's text through the matching TextOf. CheckMinimumLength is a separate pass that callers add
 * where a length matters.
 */
#include "tools/localized_text_check.h"

#include "state/util/character_count.h"

#include <algorithm>

namespace {

const std::string& TextOf(const Localization::LangTitle& entry) {
    return entry.title;
}

const std::string& TextOf(const Localization::LangMessage& entry) {
    return entry.message;
}

template <class Entry>
void CheckEachLanguage(const std::vector<Entry>& texts, const std::string& file, const std::string& field,
                       Violations& out) {
    for (Language language : Localization::supportLangs) {
        // The count picks the case, so one language gives at most one violation here. The find
        // below is dereferenced only when the count is exactly 1, when it can't return the end.
        const auto count = std::ranges::count(texts, language, &Entry::language);
        const std::string name(ToString(language));
        if (count == 0) {
            out.push_back({file, field, "has no " + name + " text"});
        } else if (count > 1) {
            out.push_back({file, field, "has more than one " + name + " text"});
        } else if (TextOf(*std::ranges::find(texts, language, &Entry::language)).empty()) {
            out.push_back({file, field, "has an empty " + name + " text"});
        }
    }
}

} // namespace

void CheckLanguages(const std::vector<Localization::LangTitle>& texts, const std::string& file,
                    const std::string& field, Violations& out) {
    CheckEachLanguage(texts, file, field, out);
}

void CheckLanguages(const std::vector<Localization::LangMessage>& texts, const std::string& file,
                    const std::string& field, Violations& out) {
    CheckEachLanguage(texts, file, field, out);
}

void CheckMinimumLength(const std::vector<Localization::LangMessage>& texts, std::size_t minimum,
                        const std::string& file, const std::string& field, Violations& out) {
    for (const auto& entry : texts) {
        // An empty text is passed over because CheckLanguages already reports it. With a minimum
        // of 10, a text of 9 characters is reported and one of 10 passes.
        if (!entry.message.empty() && CharacterCount(entry.message) < minimum) {
            out.push_back({file, field,
                           "the " + std::string(ToString(entry.language)) + " text is shorter than " +
                               std::to_string(minimum) + " characters"});
        }
    }
}
