#pragma once

#include <array>
#include <string>
#include <string_view>

// Every dialog of the game: its class and where its template lives.
struct DialogEntry {
    enum class Source { BuiltIn, Address };

    std::string_view className;
    Source source;
    // The built-in path below "Prefabs/Dialog/", or the reference below "Assets/Scenes/Dialog/".
    std::string_view path;

    // The built-in name or catalogue address of the template.
    std::string TemplateName() const;
};

inline constexpr std::array<DialogEntry, 22> DialogCatalogue{{
    {"AlertDialog", DialogEntry::Source::BuiltIn, "AlertDialog"},
    {"ConfirmDialog", DialogEntry::Source::BuiltIn, "ConfirmDialog"},
    {"InputDialog", DialogEntry::Source::BuiltIn, "InputDialog"},
    {"SelectMessageDialog", DialogEntry::Source::BuiltIn, "SelectMessageDialog"},
    {"GoldDialog", DialogEntry::Source::BuiltIn, "Common/GoldDialog"},
    {"PrayerDialog", DialogEntry::Source::BuiltIn, "Common/PrayerDialog"},
    {"MonsterDialog", DialogEntry::Source::BuiltIn, "Deck/MonsterDialog"},
    {"TalkDialog", DialogEntry::Source::BuiltIn, "TalkDialog"},
    {"BuyChestDialog", DialogEntry::Source::BuiltIn, "Main/BuyChestDialog"},
    {"StageClearDialog", DialogEntry::Source::Address, "Battle/StageClearDialog"},
    {"StageFailedDialog", DialogEntry::Source::Address, "Battle/StageFailedDialog"},
    {"LevelUpDialog", DialogEntry::Source::Address, "Main/LevelUpDialog"},
    {"DailyEventDialog", DialogEntry::Source::Address, "Main/DailyEventDialog"},
    {"RewardMonsterDialog", DialogEntry::Source::Address, "Main/RewardMonsterDialog"},
    {"ChatDialog", DialogEntry::Source::Address, "Main/ChatDialog"},
    {"RankingDialog", DialogEntry::Source::Address, "Main/RankingDialog"},
    {"RankingDeckDialog", DialogEntry::Source::Address, "Main/RankingDeckDialog"},
    {"BackupResultDialog", DialogEntry::Source::Address, "Setting/BackupResultDialog"},
    {"BackupConfirmDialog", DialogEntry::Source::Address, "Setting/BackupConfirmDialog"},
    {"BackupInputDialog", DialogEntry::Source::Address, "Setting/BackupInputDialog"},
    {"CreditDialog", DialogEntry::Source::Address, "Setting/CreditDialog"},
    {"BuyGoldDialog", DialogEntry::Source::Address, "Shop/BuyGoldDialog"},
}};
