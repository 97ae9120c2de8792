/*
 * Checks how monsters are ordered, through the comparison itself and through the sort built on it.
 * The comparison takes its sort type as an argument, while the sort and the cycling of sort types
 * go by the stored preference, so a test stores the type before it sorts. Expected lists hold
 * shared pointers and are compared by identity, so two cards with equal values still count as
 * different cards.
 */
#include "state/masters/monster_master.h"
#include "state/models/monster.h"
#include "tests/support/memory_preferences.h"

#include <gtest/gtest.h>

namespace {

// The last entry is cast from a number outside the named types: it must still give a consistent
// order.
constexpr Monster::SortType AllSortTypes[] = {
    Monster::SortType::Level, Monster::SortType::Rare,    Monster::SortType::ReverseRare,
    Monster::SortType::Magic, Monster::SortType::Created, static_cast<Monster::SortType>(9),
};

// The name is built from rarity and cost, so monsters that agree on both share a name, though each
// has a master object of its own.
std::shared_ptr<Monster> MakeMonster(int level, Monster::Rare rare, int cost, std::int64_t createdTicks) {
    auto master = std::make_shared<MonsterMaster>();
    master->name = "M" + std::to_string(static_cast<int>(rare)) + "_" + std::to_string(cost);
    master->rare = rare;
    master->cost = cost;
    auto monster = Monster::Create(master);
    monster->SetLevel(level);
    monster->createdAt = {createdTicks, engine::DateTimeKind::Utc};
    return monster;
}

// Every combination, with ties on each key and monsters equal on all keys.
std::vector<std::shared_ptr<Monster>> TableWithTies() {
    std::vector<std::shared_ptr<Monster>> monsters;
    for (int level : {1, 5, 18}) {
        for (auto rare : {Monster::Rare::Normal, Monster::Rare::Rare, Monster::Rare::SuperRare}) {
            for (int cost : {2, 3}) {
                // The repeated 200 yields pairs that are equal on every key; the table holds 3 * 3
                // * 2 * 3 = 54 monsters.
                for (std::int64_t ticks : {100, 200, 200}) {
                    monsters.push_back(MakeMonster(level, rare, cost, ticks));
                }
            }
        }
    }
    return monsters;
}

class MonsterSortTest : public ::testing::Test {
protected:
    void Store(Monster::SortType sortType) {
        preferences_.SetInt("CardSortType", static_cast<int>(sortType));
    }

    support::MemoryPreferences preferences_;
};

TEST_F(MonsterSortTest, EveryCardOrderIsAStrictWeakOrder) {
    const auto monsters = TableWithTies();
    for (const auto sortType : AllSortTypes) {
        const auto before = [sortType](const auto& a, const auto& b) {
            return Monster::Before(sortType, *a, *b);
        };
        const auto equivalent = [&before](const auto& a, const auto& b) {
            return !before(a, b) && !before(b, a);
        };
        // A bool adds 0 or 1, so broken rules are counted and reported once per sort type, not
        // once for each of the 54 * 54 * 54 triples.
        int failures = 0;
        for (const auto& a : monsters) {
            failures += before(a, a);
            for (const auto& b : monsters) {
                failures += before(a, b) && before(b, a);
                for (const auto& c : monsters) {
                    failures += before(a, b) && before(b, c) && !before(a, c);
                    // Ties must be transitive too; a standard sort has undefined behaviour with a
                    // comparison that breaks this.
                    failures += equivalent(a, b) && equivalent(b, c) && !equivalent(a, c);
                }
            }
        }
        EXPECT_EQ(failures, 0) << "sort type " << static_cast<int>(sortType);
    }
}

TEST_F(MonsterSortTest, KeysInTheirOrderOfPrecedence) {
    using R = Monster::Rare;
    const auto old = MakeMonster(5, R::Rare, 3, 100);
    const auto young = MakeMonster(5, R::Rare, 3, 200);
    const auto high = MakeMonster(9, R::Normal, 5, 300);
    const auto super = MakeMonster(1, R::SuperRare, 4, 400);
    const auto cheap = MakeMonster(1, R::Normal, 1, 500);
    const auto cheapOld = MakeMonster(1, R::Rare, 1, 50);

    struct Case {
        Monster::SortType sortType;
        std::vector<std::shared_ptr<Monster>> expected;
    };
    // The rows show the tie-breaks: Level goes by level downwards, then rarity downwards, then
    // oldest first. Magic puts the lowest cost first, so cheapOld and cheap (both cost 1) lead and
    // rarity parts them. The unnamed type 9 goes by level and then newest first, which is why
    // young precedes old only there.
    const Case cases[] = {
        {Monster::SortType::Level, {high, old, young, super, cheapOld, cheap}},
        {Monster::SortType::Rare, {super, old, young, cheapOld, high, cheap}},
        {Monster::SortType::ReverseRare, {high, cheap, old, young, cheapOld, super}},
        {Monster::SortType::Magic, {cheapOld, cheap, old, young, super, high}},
        {Monster::SortType::Created, {cheapOld, old, young, high, super, cheap}},
        {static_cast<Monster::SortType>(9), {high, young, old, cheap, super, cheapOld}},
    };
    for (const auto& c : cases) {
        Store(c.sortType);
        std::vector<std::shared_ptr<Monster>> monsters = {cheap, young, super, old, high, cheapOld};
        Monster::Sort(monsters);
        EXPECT_EQ(monsters, c.expected) << "sort type " << static_cast<int>(c.sortType);
    }
}

TEST_F(MonsterSortTest, CreatedTiesGoByRarityThenLevelWhateverTheCost) {
    using R = Monster::Rare;
    Store(Monster::SortType::Created);
    const auto rareCheap = MakeMonster(2, R::Rare, 1, 100);
    const auto normalDear = MakeMonster(9, R::Normal, 6, 100);
    const auto rareDearHigh = MakeMonster(4, R::Rare, 6, 100);
    // All three share tick 100. Rarity puts normalDear last despite its level 9, and level 4 beats
    // level 2 although rareDearHigh costs 6 against 1.
    std::vector<std::shared_ptr<Monster>> monsters = {normalDear, rareCheap, rareDearHigh};
    Monster::Sort(monsters);
    EXPECT_EQ(monsters, (std::vector{rareDearHigh, rareCheap, normalDear}));
}

TEST_F(MonsterSortTest, MonstersEqualOnEveryKeyKeepTheirOrder) {
    for (const auto sortType : AllSortTypes) {
        Store(sortType);
        auto monsters = TableWithTies();
        std::ranges::reverse(monsters);
        const auto input = monsters;
        Monster::Sort(monsters);
        for (std::size_t i = 1; i < monsters.size(); ++i) {
            // Once this holds, a pair that also fails the forward comparison below must be a tie.
            // Looking at neighbours is enough, because both the order and the ties are transitive.
            ASSERT_FALSE(Monster::Before(sortType, *monsters[i], *monsters[i - 1])) << i;
            if (!Monster::Before(sortType, *monsters[i - 1], *monsters[i])) {
                const auto position = [&input](const auto& m) {
                    return std::ranges::find(input, m) - input.begin();
                };
                EXPECT_LT(position(monsters[i - 1]), position(monsters[i]))
                    << "stable, sort type " << static_cast<int>(sortType);
            }
        }
    }
}

TEST_F(MonsterSortTest, TheSortTypeCyclesThroughItsMembers) {
    EXPECT_EQ(Monster::GetSortType(), Monster::SortType::Level) << "absent";
    const Monster::SortType cycle[] = {Monster::SortType::Rare, Monster::SortType::ReverseRare,
                                       Monster::SortType::Magic, Monster::SortType::Created,
                                       Monster::SortType::Level};
    for (const auto expected : cycle) {
        Monster::ChangeSortType();
        EXPECT_EQ(Monster::GetSortType(), expected);
    }
    // 42 is no member, so there is no next type to step to and the cycle restarts at Level.
    Store(static_cast<Monster::SortType>(42));
    Monster::ChangeSortType();
    EXPECT_EQ(Monster::GetSortType(), Monster::SortType::Level) << "a stored value that is no member";
}

TEST_F(MonsterSortTest, ShortListsAreLeftAlone) {
    std::vector<std::shared_ptr<Monster>> none;
    Monster::Sort(none);
    EXPECT_TRUE(none.empty());
    std::vector<std::shared_ptr<Monster>> one = {MakeMonster(1, Monster::Rare::Normal, 1, 1)};
    Monster::Sort(one);
    EXPECT_EQ(one.size(), 1u);
}

} // namespace
