/*
 * Fills a fresh ranking entry from the saved game, leaving the entry's own defaults where the game
 * has nothing to give.
 */
#include "state/rules/player_rank.h"

#include "engine/clock.h"
#include "state/config/settings.h"
#include "state/masters/monster_master.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/persist/binary_date_time.h"
#include "state/util/list_extension.h"
#include "state/util/network_clock.h"

Rank PlayerRank::Of(GameData& game) {
    Rank rank;
    rank.userId = game.userId.value_or("");
    rank.name = game.castle.GetName();
    rank.castleLeve = game.castle.Level();
    rank.attacks = game.castle.Attacks();
    rank.maxAttacks = game.castle.MaxAttacks();
    const auto monsters = game.Monsters();
    // With no monsters the name stays empty and the level 1; mostUsed is dereferenced without a
    // check inside.
    if (!monsters.empty()) {
        const auto mostUsed =
            ListExtension::FindMax(monsters, [](const auto& m) { return m->BattleCount(); });
        // A monster without a master still gives its level; only the name stays empty.
        if (mostUsed->Master() != nullptr) {
            rank.monsterAssetsName = mostUsed->Master()->name;
        }
        rank.monsterLevel = mostUsed->Level();
    }
    rank.winList = game.rankBattleWinList.value_or(std::vector<std::string>{});
    const auto trusted = NetworkClock::GetNetworkTime();
    rank.postTime = BinaryDateTime::ToBinary(trusted ? engine::ToLocal(*trusted) : engine::UtcNow());
    if (const auto deck = game.CurrentDeck()) {
        for (const auto& monster : deck->Monsters(game)) {
            // A monster without a master is left out, so the entry's deck can come out shorter
            // than the player's, and CanBeFought needs the exact full count.
            if (monster->Master() != nullptr) {
                rank.decks.push_back({monster->Master()->name, monster->Level()});
            }
        }
    }
    rank.version = Settings::CurrentVersion;
    return rank;
}
