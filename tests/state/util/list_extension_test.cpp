/*
 * Checks the list helpers for stepping, removing, deduplicating, shuffling and picking, then the
 * enumerating view over a list. Random helpers run against scripted draws, so a test fixes both
 * the outcome and the bounds that were asked for. Much of the checking is about edge cases: empty
 * lists, equal elements and bad indices, where some helpers give a default value and others throw.
 */
#include "state/util/list_extension.h"
#include "state/util/tuple_enumerable.h"
#include "tests/state/build_mode.h"
#include "tests/support/captured_log.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>
#include <list>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Draw = support::ScriptedRandom::Draw;

TEST(ListExtensionTest, GetNextAndGetPrevWrapAround) {
    const Strings abc{"A", "B", "C"};
    EXPECT_EQ(ListExtension::GetNext(abc, std::string("A")), "B");
    EXPECT_EQ(ListExtension::GetNext(abc, std::string("C")), "A");
    // An item that is not in the list leads to the first element here, and to the last one with
    // GetPrev.
    EXPECT_EQ(ListExtension::GetNext(abc, std::string("X")), "A");
    // The search stops at the first A, so the answer is B; matching the last A would wrap round to
    // A.
    EXPECT_EQ(ListExtension::GetNext(Strings{"A", "B", "A"}, std::string("A")), "B");
    EXPECT_EQ(ListExtension::GetPrev(abc, std::string("B")), "A");
    EXPECT_EQ(ListExtension::GetPrev(abc, std::string("A")), "C");
    EXPECT_EQ(ListExtension::GetPrev(abc, std::string("X")), "C");

    enum class Sort { None, Level, Rare };
    // An empty list has nothing to step to, so the result is the type's default: the zero
    // enumerator here, an empty string below.
    EXPECT_EQ(ListExtension::GetNext(std::vector<Sort>{}, Sort::Rare), Sort::None);
    EXPECT_EQ(ListExtension::GetPrev(Strings{}, std::string("A")), "");
}

TEST(ListExtensionTest, GetAndRemoveTakesTheFirstEqualElement) {
    Strings list{"a", "b", "a"};
    // The index only selects the value; the first element equal to it is removed. Index 2 is the
    // second "a", yet index 0 goes, leaving b, a instead of a, b.
    EXPECT_EQ(ListExtension::GetAndRemove(list, 2), "a");
    EXPECT_EQ(list, (Strings{"b", "a"}));
    // Pop takes from the end and Dequeue from the front.
    EXPECT_EQ(ListExtension::Pop(list), "a");
    EXPECT_EQ(ListExtension::Dequeue(list), "b");
    EXPECT_TRUE(list.empty());
}

TEST(ListExtensionTest, BadIndicesLogAndThrowLeavingTheListAlone) {
    DevelopmentBuild development;
    support::CapturedLog log;
    std::vector<int> list{1, 2};
    EXPECT_THROW(ListExtension::GetAndRemove(list, 2), std::out_of_range);
    EXPECT_THROW(ListExtension::GetAndRemove(list, -1), std::out_of_range);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));

    std::vector<int> empty;
    EXPECT_THROW(ListExtension::Pop(empty), std::out_of_range);
    EXPECT_THROW(ListExtension::Dequeue(empty), std::out_of_range);
    // Pop asks for the index count - 1 and Dequeue for 0, so on an empty list they report -1 and
    // 0.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (Strings{"リストの範囲を超えています！(ListCount : 2, No : 2)",
                       "リストの範囲を超えています！(ListCount : 2, No : -1)",
                       "リストの範囲を超えています！(ListCount : 0, No : -1)",
                       "リストの範囲を超えています！(ListCount : 0, No : 0)"}));
}

TEST(ListExtensionTest, UniqueKeepsFirstOccurrencesInBothLists) {
    std::vector<int> list{1, 2, 1, 3, 2};
    // The list is reduced in place and the result is a separate copy with its own storage, so
    // changing one later leaves the other alone.
    const std::vector<int> result = ListExtension::Unique(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(result, list);
    EXPECT_NE(result.data(), list.data());

    std::vector<int> target{4};
    ListExtension::AddToNotDuplicate(target, 4);
    ListExtension::AddToNotDuplicate(target, 5);
    EXPECT_EQ(target, (std::vector<int>{4, 5}));
}

TEST(ListExtensionTest, ShuffleSwapsEachIndexWithAnyIndex) {
    support::ScriptedRandom random;
    std::vector<int> empty;
    EXPECT_EQ(&ListExtension::Shuffle(empty), &empty);
    EXPECT_TRUE(random.Draws().empty());
    // A single element still costs one draw, from the range 0 to 1 with 1 excluded, so a value
    // must be queued.
    random.Queue({0});
    std::vector<int> one{7};
    EXPECT_EQ(ListExtension::Shuffle(one), std::vector<int>{7});

    // i=0 swaps with 2: [c b a]; i=1 with 0: [b c a]; i=2 with 2: unchanged.
    random.Queue({2, 0, 2});
    Strings list{"a", "b", "c"};
    EXPECT_EQ(&ListExtension::Shuffle(list), &list);
    EXPECT_EQ(list, (Strings{"b", "c", "a"}));
    // The first entry comes from the one-element list. The other three span the whole list at each
    // index; the range does not shrink as i advances.
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{{0, 1}, {0, 3}, {0, 3}, {0, 3}}));
}

TEST(ListExtensionTest, FindMinAndFindMaxGiveTheEarliestExtreme) {
    struct Monster {
        std::string name;
        int battles;
    };
    // Snake and Bat tie for the most battles, Imp and Ogre for the fewest, so the results show
    // that the earlier one wins.
    const std::vector<Monster> monsters{{"Goblin", 3}, {"Snake", 9}, {"Bat", 9}, {"Imp", 1}, {"Ogre", 1}};
    EXPECT_EQ(ListExtension::FindMax(monsters, &Monster::battles).name, "Snake");
    EXPECT_EQ(ListExtension::FindMin(monsters, &Monster::battles).name, "Imp");
    EXPECT_EQ(ListExtension::FindMin(monsters, [](const Monster& m) { return m.name; }).name, "Bat");
    // The element is returned, not its key: the squares are 4, 16 and 9, so -4 wins. A std::list
    // works too, so no indexing is needed.
    EXPECT_EQ(ListExtension::FindMax(std::list<int>{2, -4, 3}, [](int v) { return v * v; }), -4);

    // With no element to return, both throw instead of giving a default as GetNext does.
    EXPECT_THROW(ListExtension::FindMax(std::vector<Monster>{}, &Monster::battles), std::invalid_argument);
    EXPECT_THROW(ListExtension::FindMin(std::vector<int>{}, [](int v) { return v; }), std::invalid_argument);
}

TEST(ListExtensionTest, RandomPicksDrawAnIndex) {
    support::ScriptedRandom random;
    random.Queue({1, 0});
    Strings list{"a", "b", "a"};
    EXPECT_EQ(ListExtension::GetAtRandom(list), "b");
    // The scripted 0 picks the first "a", which leaves b, a.
    EXPECT_EQ(ListExtension::GetAndRemoveAtRandom(list), "a");
    EXPECT_EQ(list, (Strings{"b", "a"}));
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{{0, 3}, {0, 3}}));
}

TEST(ListExtensionTest, RandomPicksFromAnEmptyListLogAndGiveTheDefault) {
    DevelopmentBuild development;
    support::CapturedLog log;
    // Nothing is queued, because an empty list must be noticed before an index is drawn.
    support::ScriptedRandom random;
    Strings empty;
    EXPECT_EQ(ListExtension::GetAtRandom(empty), "");
    EXPECT_EQ(ListExtension::GetAndRemoveAtRandom(empty), "");
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), (Strings{"リストが空です。", "リストが空です。"}));
}

TEST(TupleEnumerableTest, EnumeratedPairsIndicesWithItemsLazily) {
    std::vector<std::pair<int, std::string>> seen;
    for (const auto& [i, item] : TupleEnumerable::Enumerated(Strings{})) {
        seen.emplace_back(i, item);
    }
    EXPECT_TRUE(seen.empty());

    Strings list{"x", "y"};
    auto view = TupleEnumerable::Enumerated(list);
    list.push_back("z"); // read as the pairs are consumed, not when the view is made
    for (const auto& [i, item] : view) {
        seen.emplace_back(i, item);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{0, "x"}, {1, "y"}, {2, "z"}}));

    // Plain auto copies the pair but not the string in it, so the append reaches the list.
    for (auto [i, item] : TupleEnumerable::Enumerated(list)) {
        item += std::to_string(i); // items are the list's own
    }
    EXPECT_EQ(list, (Strings{"x0", "y1", "z2"}));

    int count = 0;
    // The loop keeps only the view alive, so the view has to take over the temporary list;
    // otherwise the items would dangle.
    for (const auto& [i, item] : TupleEnumerable::Enumerated(Strings{"kept", "alive"})) {
        EXPECT_EQ(item, i == 0 ? "kept" : "alive");
        ++count;
    }
    EXPECT_EQ(count, 2);
}

TEST(TupleEnumerableTest, ContainsUsesEquality) {
    EXPECT_TRUE(TupleEnumerable::Contains(Strings{"Japanese", "English"}, std::string("English")));
    EXPECT_FALSE(TupleEnumerable::Contains(Strings{"Japanese"}, std::string("Spanish")));
    EXPECT_FALSE(TupleEnumerable::Contains(std::vector<int>{}, 0));
}

} // namespace
