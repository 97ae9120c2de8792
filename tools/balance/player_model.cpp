/*
 * Plays one campaign by fixed habits on a simulated clock and records it in log_. Play divides the
 * day into slots: StartOfSlot collects income, Act uses an attack on a skip or a fight, Spend pays
 * for buildings and cards and renews the deck, and then the session's time moves on. These steps
 * work on the same game data, and Arrive and Fight file what happens under the stage. The engine's
 * generator is reseeded from random_ at the start and after each decided battle, so the game's
 * later draws do not hang on how many the judge used.
 */
#include "tools/balance/player_model.h"

#include "engine/random.h"
#include "state/config/game_settings.h"
#include "state/masters/building_master.h"
#include "state/masters/castle_master.h"
#include "state/masters/chest_master.h"
#include "state/masters/master_link.h"
#include "state/masters/monster_master.h"
#include "state/models/building.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/rules/battle_reward.h"
#include "state/rules/chest_draw.h"
#include "tools/balance/balance_session.h"
#include "tools/content_pack.h"
#include "tools/strength_figures.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace tools::balance {

namespace {

constexpr double SecondsPerDay = 86400;
constexpr int TenCards = 10;
// The model saves for the building levels that open within this many stages.
constexpr int SaveAheadStages = 3;

template <class T> std::shared_ptr<T> Read(std::string_view folder, std::string_view name) {
    return MasterLink<T>(ContentPack::Address(folder, name)).Get();
}

} // namespace

PlayerModel::PlayerModel(BalanceSession& session, BattleJudge& judge, PlayerHabits habits, std::uint32_t seed)
    : session_(session), data_(session.Data()), judge_(judge), habits_(habits), random_(seed) {
    for (const Building::Kind kind : Building::KindAll()) {
        auto building = std::make_shared<Building>();
        building->SetMasterNoSync(
            Read<BuildingMaster>(ContentPack::BuildingFolder, Building::KindName(kind)));
        buildings_.push_back(std::move(building));
    }
    // The order matters: BuyCards keeps the last open gold chest it meets, and Arrive takes the
    // price of the first chest as the basic one. A chest that cannot be loaded is left out.
    for (const char* name : {"Chest1", "Chest2", "Chest3", "Chest4", "Chest5"}) {
        if (auto chest = Read<ChestMaster>(ContentPack::ChestFolder, name)) {
            chests_.push_back(std::move(chest));
        }
    }
    // Stages count from 0 up to and including the highest, so a highest stage of 30 needs 31
    // entries.
    const int stages = data_.castle.MaxEnemyLevel() + 1;
    log_.arrivals.resize(static_cast<std::size_t>(stages));
    log_.fights.resize(static_cast<std::size_t>(stages));
}

PlayerModel::~PlayerModel() = default;

CampaignLog PlayerModel::Play() {
    ReseedGame();
    // The deck is chosen before the first Arrive, so that the record of the starting stage shows
    // it.
    ChooseDeck();
    Arrive();
    const int slotsPerDay = habits_.attackCountsPerDay;
    const double slotSeconds = SecondsPerDay / slotsPerDay;
    // The slot number runs on over the whole campaign. With 48 attacks a day a slot lasts 1800
    // seconds, and a campaign won in slot 95 leaves the loop with slot_ at 96, which is logged as
    // 2 days.
    for (slot_ = 0; slot_ < habits_.maxDays * slotsPerDay && !log_.finished; ++slot_) {
        StartOfSlot(slot_ % slotsPerDay);
        Act();
        Spend();
        session_.Pass(slotSeconds);
    }
    log_.days = static_cast<double>(slot_) / slotsPerDay;
    const int frontier = data_.castle.MaxAttacks();
    for (const auto& building : buildings_) {
        const auto master = building->BuildingMasterOf();
        // Lists the levels that were open at the end but never bought. A building at level 2 whose
        // next two levels need 5 and 9 attacks, with the frontier at 7, adds level 3 alone.
        for (int level = building->level; master && !master->IsMax(level); ++level) {
            const int need = master->GetNeedAttacks(level);
            if (need <= frontier) {
                log_.unpaid.push_back({static_cast<int>(building->kind()), level + 1, need, frontier});
            }
        }
    }
    return log_;
}

void PlayerModel::StartOfSlot(int slot) {
    if (slot == 0) {
        data_.AddPrayer(data_.LoginBonus());
    }
    // With 48 slots and 2 collections a day this is 24, so slots 0 and 24 collect. The inner
    // maximum avoids a division by zero, and the outer one keeps the remainder below valid when
    // more collections than slots are asked for.
    const int every = std::max(1, habits_.attackCountsPerDay / std::max(1, habits_.collectionsPerDay));
    if (slot % every != 0) {
        return;
    }
    for (const auto& building : buildings_) {
        if (building->level == 0) {
            continue;
        }
        if (building->kind() == Building::Kind::Mine) {
            data_.AddGold(building->TakePoolValue(), false);
        } else if (building->kind() == Building::Kind::Temple) {
            data_.AddPrayer(building->TakePoolValue());
        }
    }
}

// A slot without an attack count to use ends here. Below the highest stage reached the model
// skips; it fights only at the frontier.
void PlayerModel::Act() {
    Castle& castle = data_.castle;
    if (!castle.UseAttackCount()) {
        return;
    }
    ++log_.attackCounts;
    if (castle.Attacks() < castle.MaxAttacks()) {
        Skip();
    } else {
        Fight();
    }
    // An attack may have opened a new stage; if not, Arrive finds the stage already recorded and
    // returns.
    Arrive();
}

void PlayerModel::Skip() {
    Castle& castle = data_.castle;
    const int gold = castle.RewardRandomGold();
    const int wood = castle.RewardRandomWood();
    // A skip pays a quarter of the rolled gold, rounded down, and all of the wood: 103 gold
    // becomes 25.
    castle.AddReward(1, gold / 4, wood, true);
}

void PlayerModel::Fight() {
    Castle& castle = data_.castle;
    const auto enemy = castle.GetRandomEnemyData();
    if (enemy == nullptr) {
        throw std::runtime_error("stage " + std::to_string(castle.Attacks()) + " has no enemy castle");
    }
    BattleCall call;
    call.castleAddress = ContentPack::Address(ContentPack::CastleFolder, enemy->name);
    call.playerCastleLevel = castle.Level();
    call.enemyCastleLevel = enemy->castleLevel;
    double deckValue = 0;
    if (const auto deck = data_.CurrentDeck()) {
        for (const auto& monster : deck->Monsters(data_)) {
            call.deck.push_back({monster->Master()->name, monster->Level()});
            deckValue += ValueOf(monster->Master()->name, monster->Level());
        }
    }
    const double strength = CastleStrengthPerPoint(*enemy, weaponTimes_.Lookup());
    // The logarithm needs a positive mean and strength, otherwise the call keeps its default
    // ratio. Cards worth 3 and 5 against a strength of 2 give 4 / 2 and a logarithm of 0.69.
    if (!call.deck.empty() && deckValue > 0 && strength > 0) {
        call.logValueRatio = std::log(deckValue / static_cast<double>(call.deck.size()) / strength);
    }
    // Read before the reward or the loss is applied, so the fight is booked to the stage it was
    // fought on.
    const int stage = castle.Attacks();
    const bool won = judge_.Decide(call);
    ReseedGame();
    ++log_.battles;
    StageFights& fights = log_.fights[static_cast<std::size_t>(stage)];
    ++fights.battles;
    if (won) {
        const BattleReward::Win win = BattleReward::RollWin(castle, 0);
        ++fights.wins;
        fights.goldWon += win.gold;
        // Asked before TakeWin, while the castle still stands at the stage just fought.
        if (BattleReward::IsLastStageWon(castle, 0)) {
            log_.finished = true;
        }
        BattleReward::TakeWin(data_, win);
        return;
    }
    BattleReward::TakeLoss(data_, BattleReward::RollLoss(stage, true));
}

// Buildings have first call on the gold, and the deck comes last so that newly bought cards can
// fight in the next slot.
void PlayerModel::Spend() {
    PayBuildings();
    BuyCards();
    ChooseDeck();
}

void PlayerModel::PayBuildings() {
    for (const auto& building : buildings_) {
        // Level and need are read before paying, because the payment raises the level and both
        // would then speak of the next one. A building is offered one level a slot.
        const int before = building->level;
        const int need = building->NeedLevelUpAttacks();
        if (building->PayAndLevelUP(data_)) {
            log_.purchases.push_back(
                {static_cast<int>(building->kind()), before + 1, need, data_.castle.MaxAttacks()});
        }
    }
}

// Adds up the gold for the next level of the buildings that are open or soon will be. With the
// frontier at 10, a level needing 13 attacks is saved for and one needing 14 is not.
int PlayerModel::GoldToKeep() const {
    int keep = 0;
    for (const auto& building : buildings_) {
        if (building->IsMaxLevel() ||
            building->NeedLevelUpAttacks() > data_.castle.MaxAttacks() + SaveAheadStages) {
            continue;
        }
        keep += building->NeedLevelUpGold();
    }
    return keep;
}

void PlayerModel::BuyCards() {
    const int stage = data_.castle.Attacks();
    std::shared_ptr<ChestMaster> goldChest;
    for (const auto& chest : chests_) {
        if (chest->needAttacks > stage) {
            continue;
        }
        if (chest->IsPrayerChest()) {
            // Prayer is spent as far as it goes and nothing is held back. The check for a refusal
            // ends the loop when the price is covered but the chest is not sold.
            while (data_.GetPrayer() >= chest->GetPrayer() && !ChestDraw::Buy(data_, chest, 1).IsRefused()) {
            }
        } else {
            goldChest = chest;
        }
    }
    if (goldChest == nullptr) {
        return;
    }
    const int keep = GoldToKeep();
    // Tens come first, then singles from what is left, and the price is asked anew before each
    // purchase. With 1000 gold, 300 to keep, 500 for ten and a steady 60 for one, that makes one
    // ten and three singles, with 20 to spare above the savings.
    while (data_.GetGold() - keep >= ChestDraw::Get10Price(data_, *goldChest) &&
           !ChestDraw::Buy(data_, goldChest, TenCards).IsRefused()) {
    }
    while (data_.GetGold() - keep >= ChestDraw::GetPrice(data_, *goldChest) &&
           !ChestDraw::Buy(data_, goldChest, 1).IsRefused()) {
    }
}

// A monster without a master is worth 0 and so ranks last.
double PlayerModel::ValueOf(const std::string& monster, int level) {
    const auto master = Read<MonsterMaster>(ContentPack::MonsterFolder, monster);
    return master ? CardValuePerPoint(*master, level, weaponTimes_.Lookup()) : 0;
}

void PlayerModel::ChooseDeck() {
    const auto deck = data_.CurrentDeck();
    if (deck == nullptr) {
        return;
    }
    // Levels are raised before the ranking, so the cards are compared at the strength they will
    // fight with.
    for (const auto& monster : data_.monsters) {
        monster->LevelUp();
    }
    std::vector<std::pair<double, std::shared_ptr<Monster>>> ranked;
    for (const auto& monster : data_.monsters) {
        ranked.emplace_back(ValueOf(monster->Master()->name, monster->Level()), monster);
    }
    // Only the value is compared, and equal cards keep the order they have in the game data, so
    // the same state gives the same deck.
    std::ranges::stable_sort(ranked, std::greater<>{}, [](const auto& entry) { return entry.first; });
    for (const auto& monster : deck->Monsters(data_)) {
        deck->RemoveMonster(*monster);
    }
    const auto count = std::min<std::size_t>(ranked.size(), GameSettings::MaxDeckMonsterCount);
    for (std::size_t i = 0; i < count; ++i) {
        deck->AddMonster(*ranked[i].second);
    }
}

// Records a stage the first time it is reached; later calls change nothing. After a win it runs
// before Spend, so the gold, deck and buildings are those the player arrived with. The value is
// summed over the deck and then divided to a mean.
void PlayerModel::Arrive() {
    const int stage = data_.castle.MaxAttacks();
    StageArrival& arrival = log_.arrivals[static_cast<std::size_t>(stage)];
    if (arrival.reached) {
        return;
    }
    arrival.reached = true;
    arrival.attackCounts = log_.attackCounts;
    arrival.battles = log_.battles;
    arrival.days = static_cast<double>(slot_) / habits_.attackCountsPerDay;
    arrival.castleLevel = data_.castle.Level();
    if (const auto deck = data_.CurrentDeck()) {
        for (const auto& monster : deck->Monsters(data_)) {
            arrival.deck.push_back({monster->Master()->name, monster->Level()});
            arrival.rareCards += monster->GetRare() != Monster::Rare::Normal ? 1 : 0;
            arrival.deckValue += ValueOf(monster->Master()->name, monster->Level());
        }
        if (!arrival.deck.empty()) {
            arrival.deckValue /= static_cast<double>(arrival.deck.size());
        }
    }
    // The index is the building's place in Building::KindAll(), the order in which the constructor
    // made them.
    for (std::size_t i = 0; i < buildings_.size(); ++i) {
        arrival.buildingLevels[i] = buildings_[i]->level;
    }
    arrival.gold = data_.GetGold();
    arrival.wood = data_.GetWood();
    arrival.basicCardPrice = chests_.empty() ? 0 : ChestDraw::GetPrice(data_, *chests_.front());
}

void PlayerModel::ReseedGame() {
    engine::GetRandom().Seed(random_());
}

} // namespace tools::balance
