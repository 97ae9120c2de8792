#pragma once

#include "engine/json_fields.h"
#include "engine/run_statics.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Device languages, numbered as the platform numbers them. Stored and compared by member name.
enum class Language {
    English = 10,
    Japanese = 22,
    Spanish = 34,
    ChineseSimplified = 40,
    Unknown = 42,
};

std::string_view ToString(Language language);
bool FromName(std::string_view name, Language& language);

// The current language and the per-language text records of masters and components.
class Localization {
public:
    // The offered languages; the first is the fallback.
    static constexpr std::array<Language, 4> supportLangs = {Language::Japanese, Language::English,
                                                             Language::Spanish, Language::ChineseSimplified};

    struct LangTitle {
        Language language = Language::Unknown;
        std::string title;

        static std::vector<LangTitle> Create();
        void ReadFields(engine::JsonFields& fields);
    };

    struct LangMessage {
        Language language = Language::Unknown;
        std::string message;

        static std::vector<LangMessage> Create();
        void ReadFields(engine::JsonFields& fields);
    };

    struct OneLine {
        std::string key;
        std::vector<LangTitle> LCValue = LangTitle::Create();

        static std::vector<OneLine> Create();
        static std::string Get(std::string_view key, const std::vector<OneLine>& list);
        void ReadFields(engine::JsonFields& fields);
    };

    struct MultiLine {
        std::string key;
        std::vector<LangMessage> LCValue = LangMessage::Create();

        static std::vector<MultiLine> Create();
        static std::string Get(std::string_view key, const std::vector<MultiLine>& list);
        void ReadFields(engine::JsonFields& fields);
    };

    // The stored choice, else the device's language when offered, else Japanese (not cached).
    static Language CurrentLanguage();
    // Ignores languages that are not offered.
    static void SetCurrentLanguage(Language language);
    static std::string Get(const std::vector<LangTitle>& list);
    static std::string Get(const std::vector<LangMessage>& list);
    static std::string ReplaceSpecialCharacter(std::string value) { return value; }

private:
    static Language currentLanguage;
    static const engine::RunStaticReset reset_;
};
