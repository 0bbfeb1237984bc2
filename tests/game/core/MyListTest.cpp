/*
 * Describes the contract of MyList, an array with a count, where slots past the last item remain
 * readable and can hold old values. Most tests compare either the counted items or the whole
 * backing array, and many rules concern the difference between the two. Growth, removal, moving,
 * random draws, comparison, text output and iteration are covered in turn. Refused calls are
 * checked through the captured log together with an unchanged list.
 */
#include "game/core/MyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/TestScene.h"

using game::MyList;

namespace {

using Strings = std::vector<std::string>;

// Items 0..lastID, the part of the array the list counts.
template <class T>
std::vector<T> Items(const MyList<T>& list) {
    std::vector<T> out;
    for (int i = 0; i <= list.LastID(); ++i)
        out.push_back(list[i]);
    return out;
}

// Every slot of the backing array, spare ones included.
template <class T>
std::vector<T> Slots(const MyList<T>& list) {
    // Indexing works up to the capacity and not just up to LastID(), which lets tests see
    // leftovers and default values.
    std::vector<T> out;
    for (int i = 0; i < list.Capacity(); ++i)
        out.push_back(list[i]);
    return out;
}

void Fill(MyList<std::string>& list, const Strings& items) {
    for (const auto& s : items)
        list.Add(s);
}

enum class MissionHardType { SIMPLE, HARD, VERY_HARD };
// MyList picks this function up when it prints the enum. DamageType below has none and is printed
// as its number.
std::string ToString(MissionHardType t) {
    switch (t) {
        case MissionHardType::SIMPLE:
            return "SIMPLE";
        case MissionHardType::HARD:
            return "HARD";
        default:
            return "VERY_HARD";
    }
}
// The values differ from the positions, so a printed 7 can only be the enumerator's value.
enum DamageType { PHYSICAL = 3, ENERGY = 7 };

// Equality depends on the id alone, so two separate objects can be equal when a list of pointers
// is searched.
struct Item {
    int id = 0;
    bool Equals(const Item& o) const { return id == o.id; }
    std::string ToString() const { return "item" + std::to_string(id); }
};
// Has no Equals, so pointers to it are compared by address.
struct Plain {};

}  // namespace

TEST(MyList, CapacityIsTenUnlessAPositiveOneIsGiven) {
    EXPECT_EQ(MyList<int>().Capacity(), 10);
    struct Case {
        int asked, capacity;
    };
    for (Case c : {Case{0, 10}, Case{-5, 10}, Case{3, 3}, Case{1, 1}}) {
        MyList<int> list(c.asked);
        EXPECT_EQ(list.Capacity(), c.capacity) << c.asked;
        EXPECT_TRUE(list.IsEmpty());
        EXPECT_EQ(list.Count(), 0);
        // LastID() is one less than Count(), so -1 stands for empty and loops up to LastID() do
        // not run.
        EXPECT_EQ(list.LastID(), -1);
    }
}

TEST(MyList, WrappedArrayIsSharedUnlessCloned) {
    std::array<int, 3> items{1, 2, 3};
    // A wrapped array counts as full from the start: all three elements are items and there is no
    // spare slot.
    MyList<int> shared(items);
    MyList<int> cloned(items, true);
    EXPECT_EQ(shared.Count(), 3);
    EXPECT_EQ(cloned.Count(), 3);
    EXPECT_EQ(cloned.Capacity(), 3);
    shared[0] = 10;
    items[1] = 20;
    EXPECT_EQ(items[0], 10);
    EXPECT_EQ(shared[1], 20);
    EXPECT_EQ(Items(cloned), (std::vector<int>{1, 2, 3}));

    // Growth moves the list into an array of its own; the caller's array no longer follows.
    shared.Add(4);
    // A full array grows to five times its size, here from 3 to 15.
    EXPECT_EQ(shared.Capacity(), 15);
    shared[0] = 99;
    EXPECT_EQ(items[0], 10);
    EXPECT_EQ(Items(shared), (std::vector<int>{99, 20, 3, 4}));
}

TEST(MyList, AddingToAWrappedEmptyArrayStillStoresTheItem) {
    // Five times a capacity of 0 is still 0, so growth needs a minimum for the first item to find
    // a place.
    std::array<int, 0> none{};
    MyList<int> list(none);
    list.Add(7);
    EXPECT_EQ(Items(list), std::vector<int>{7});
    EXPECT_GE(list.Capacity(), 1);
}

TEST(MyList, GrowsFiveFoldKeepingItsItems) {
    MyList<int> list;
    for (int i = 0; i < 10; ++i)
        list.Add(i);
    // The tenth item just fills the array. Growth waits for the item that no longer fits.
    EXPECT_EQ(list.Capacity(), 10);
    list.Add(10);
    EXPECT_EQ(list.Capacity(), 50);
    EXPECT_EQ(list[10], 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(list[i], i);
    while (list.Count() < 51)
        list.Add(0);
    EXPECT_EQ(list.Capacity(), 250);
}

TEST(MyList, SetCountAndSetLastIdGrowExactlyAndNeverShrink) {
    MyList<int> list;
    // Asking for a count allocates exactly that much, 11 and not 50. The array is then full, so
    // the next Add multiplies by five and gives 55.
    list.SetCount(11);
    EXPECT_EQ(list.Capacity(), 11);
    EXPECT_EQ(list.Count(), 11);
    list.Add(5);
    EXPECT_EQ(list.Capacity(), 55);
    EXPECT_EQ(list[11], 5);

    list.SetLastID(59);
    EXPECT_EQ(list.Capacity(), 60);
    EXPECT_EQ(list[11], 5);
    // A smaller count only moves the end; the array and its capacity stay.
    list.SetCount(2);
    EXPECT_EQ(list.Capacity(), 60);
    EXPECT_EQ(list.Count(), 2);
    list.SetCount(0);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(MyList, SetLastIdBelowMinusOneIsRefused) {
    LogCapture log;
    MyList<int> list;
    list.Add(1);
    // -1 would be accepted as empty. Anything lower leaves the list as it was, here with one item.
    list.SetLastID(-3);
    EXPECT_EQ(list.LastID(), 0);
    EXPECT_TRUE(log.Contains("SetLastID"));
}

TEST(MyList, RemoveAtKeepsOrderOnlyWhenShiftingLeft) {
    struct Case {
        int id;
        bool shiftLeft;
        Strings items;
    };
    // Without shiftLeft the last item drops into the gap: removing "a" from a, b, c gives c, b.
    // With it the later items move down one place and give b, c.
    const Case cases[] = {
        {0, false, {"c", "b"}}, {0, true, {"b", "c"}},  {1, false, {"a", "c"}},
        {1, true, {"a", "c"}},  {2, false, {"a", "b"}}, {2, true, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " shiftLeft " << c.shiftLeft);
        MyList<std::string> list(3);
        Fill(list, {"a", "b", "c"});
        list.RemoveAt(c.id, c.shiftLeft);
        EXPECT_EQ(Items(list), c.items);
        EXPECT_EQ(list[2], "c");  // the old last slot keeps its value
    }
}

TEST(MyList, RemoveAtOutsideTheItemsLogsAndChangesNothing) {
    LogCapture log;
    MyList<int> list;
    // On an empty list even id 0 lies past LastID(). With the two calls below, that makes the
    // three logged refusals.
    list.RemoveAt(0);
    EXPECT_EQ(list.LastID(), -1);
    list.Add(4);
    list.RemoveAt(1, true);
    list.RemoveAt(-1);
    EXPECT_EQ(Items(list), std::vector<int>{4});
    EXPECT_EQ(log.Count("RemoveAt"), 3);
}

TEST(MyList, RemoveTakesTheFirstEqualItem) {
    MyList<std::string> list;
    Fill(list, {"a", "b", "a", "c"});
    list.Remove("a", true);
    EXPECT_EQ(Items(list), (Strings{"b", "a", "c"}));
    // The default does not shift, so "c" from the end takes the place of "b" and the order
    // changes.
    list.Remove("b");
    EXPECT_EQ(Items(list), (Strings{"c", "a"}));
    list.Remove("zz");
    EXPECT_EQ(Items(list), (Strings{"c", "a"}));
}

TEST(MyList, DropKeepsOldItemsForSetCountWhileClearForgetsThem) {
    MyList<std::string> list;
    Fill(list, {"a", "b", "c"});
    // Drop only resets the count. Raising it again brings the old values back, so they are still
    // held in the array after the call.
    list.Drop();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(list.Contains("a"));
    list.SetCount(3);
    EXPECT_EQ(Items(list), (Strings{"a", "b", "c"}));

    // Clear_ also replaces the values with defaults, while the capacity stays at 10.
    list.Clear_();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Capacity(), 10);
    list.SetCount(3);
    EXPECT_EQ(Items(list), (Strings{"", "", ""}));
}

TEST(MyList, SetLeaderPosInsertsIntoAWindowWhoseLastSlotFallsOff) {
    struct Case {
        int capacity;
        Strings items;
        int id;
        Strings slots;
        const char* why;
    };
    // The window is the whole capacity, and the count stays as it was. In the last row x, a, b
    // fill three of the four slots, but the count is still 2, so "b" is no longer among the
    // counted items.
    const Case cases[] = {
        {3, {"a", "b", "c"}, 0, {"x", "a", "b"}, "full window: c falls off"},
        {3, {"a", "b", "c"}, 1, {"a", "x", "b"}, "inside the window"},
        {3, {"a", "b", "c"}, 2, {"a", "b", "c"}, "last slot: nothing stored"},
        {3, {"a", "b", "c"}, 5, {"a", "b", "c"}, "beyond the window"},
        {3, {"a", "b", "c"}, -3, {"x", "a", "b"}, "negative counts as 0"},
        {4, {"a", "b"}, 0, {"x", "a", "b", ""}, "b moves into a spare slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MyList<std::string> list(c.capacity);
        Fill(list, c.items);
        list.SetLeaderPos("x", c.id);
        EXPECT_EQ(Slots(list), c.slots);
        EXPECT_EQ(list.Count(), static_cast<int>(c.items.size()));
    }
}

TEST(MyList, SetNewIndexAndAddAtMoveTheItemsBetween) {
    struct Case {
        std::string t;
        int newID, currID;
        Strings items;
    };
    // A currID of -1 means the item is searched for; otherwise the given index is used. Moving "a"
    // from 0 to 2 shifts b and c left by one. In the last row "x" is treated as sitting at index
    // 3, so "d" is lost.
    const Case cases[] = {
        {"c", 0, -1, {"c", "a", "b", "d"}}, {"a", 2, 0, {"b", "c", "a", "d"}},
        {"b", 3, -1, {"a", "c", "d", "b"}}, {"b", 1, -1, {"a", "b", "c", "d"}},
        {"x", 0, -1, {"x", "a", "b", "c"}},  // not found: taken to be the last item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t + " to " + std::to_string(c.newID));
        MyList<std::string> list;
        Fill(list, {"a", "b", "c", "d"});
        list.SetNewIndex(c.t, c.newID, c.currID);
        EXPECT_EQ(Items(list), c.items);
    }

    MyList<std::string> list;
    Fill(list, {"a", "b"});
    // Unlike SetLeaderPos, AddAt raises the count and loses nothing. An index equal to the count,
    // as for "y", appends.
    list.AddAt("x", 0);
    EXPECT_EQ(Items(list), (Strings{"x", "a", "b"}));
    list.AddAt("y", 3);
    EXPECT_EQ(Items(list), (Strings{"x", "a", "b", "y"}));
}

TEST(MyList, SetNewIndexSearchesSpareSlotsToo) {
    MyList<std::string> list(4);
    Fill(list, {"a", "b", "c"});
    list.Drop();
    list.Add("z");
    // "b" still sits in slot 1, past lastID; it is found there and moved to 0.
    list.SetNewIndex("b", 0);
    EXPECT_EQ(Slots(list), (Strings{"b", "z", "c", ""}));
    // The move leaves the count at 1, so "b" is now the only counted item and "z" has gone to a
    // spare slot.
    EXPECT_EQ(list.Count(), 1);
}

TEST(MyList, SetNewIndexOnAnEmptyListWithoutTheItemLogsAndStoresNothing) {
    LogCapture log;
    MyList<int> list(3);
    // An item that is not found is taken to be the last one, but an empty list has no last index,
    // so nothing may be written.
    list.SetNewIndex(5, 1);
    EXPECT_EQ(Slots(list), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(log.Contains("SetNewIndex"));
}

TEST(MyList, GetRandomSeriesDrawsEveryItemOnce) {
    for (uint32_t seed : {1u, 2u, 3u, 77u}) {
        engine::Random::InitState(seed);
        std::array<int, 6> items{10, 11, 12, 13, 14, 15};
        MyList<int> list(items, true);
        std::vector<int> drawn;
        // One series runs k from 0 upwards, each call giving an item the earlier calls did not.
        // The order is random, hence the sort before comparing.
        for (int k = 0; k < 6; ++k)
            drawn.push_back(list.GetRandomSeries(k));
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{10, 11, 12, 13, 14, 15})) << seed;
    }
}

TEST(MyList, GetRandomSeriesPastTheCapacityGivesTheDefault) {
    Item a{1}, b{2};
    std::array<Item*, 2> items{&a, &b};
    MyList<Item*> objects(items);
    // The default depends on the item type: nullptr for pointers, and 0 for the int list below.
    // The items must also stay in place.
    EXPECT_EQ(objects.GetRandomSeries(2), nullptr);
    EXPECT_EQ(objects.GetRandomSeries(-1), nullptr);
    EXPECT_EQ(objects[0], &a);
    EXPECT_EQ(objects[1], &b);

    MyList<int> values(2);
    values.Add(5);
    values.Add(6);
    EXPECT_EQ(values.GetRandomSeries(9), 0);
    EXPECT_EQ(Items(values), (std::vector<int>{5, 6}));
}

TEST(MyList, ShuffleIsAPermutationOfTheWholeArray) {
    engine::Random::InitState(42);
    // Filled to its capacity, because Shuffle covers the whole array and spare slots would mix
    // default values in with the items.
    MyList<int> list(8);
    for (int i = 0; i < 8; ++i)
        list.Add(i);
    bool moved = false;
    for (int round = 0; round < 5; ++round) {
        list.Shuffle();
        std::vector<int> slots = Slots(list);
        // A single shuffle may happen to restore the starting order, so it is enough that one of
        // the five rounds changes it.
        moved |= slots != std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(list.Count(), 8);
    }
    EXPECT_TRUE(moved);

    // One slot leaves nothing to swap with; the item must stay where it is.
    MyList<int> one(1);
    one.Add(3);
    one.Shuffle();
    EXPECT_EQ(one[0], 3);
}

TEST(MyList, HowManyContainsAndAddExclusiveCompareByValue) {
    using enum MissionHardType;
    MyList<MissionHardType> list;
    EXPECT_FALSE(list.Contains(SIMPLE));
    EXPECT_EQ(list.HowMany(SIMPLE), 0);
    list.Add(SIMPLE);
    list.Add(HARD);
    list.Add(SIMPLE);
    EXPECT_EQ(list.HowMany(SIMPLE), 2);
    EXPECT_TRUE(list.Contains(HARD));
    EXPECT_FALSE(list.Contains(VERY_HARD));
    // HARD is already in the list and is skipped; only VERY_HARD raises the count from 3 to 4.
    list.AddExclusive(HARD);
    list.AddExclusive(VERY_HARD);
    EXPECT_EQ(list.Count(), 4);

    MyList<std::pair<MissionHardType, MissionHardType>> pairs;
    pairs.Add({SIMPLE, HARD});
    EXPECT_TRUE(pairs.Contains({SIMPLE, HARD}));
    EXPECT_FALSE(pairs.Contains({HARD, SIMPLE}));
}

TEST(MyList, PointersCompareByTheirOwnEqualsElseByIdentity) {
    Item a{1}, sameId{1}, other{2};
    MyList<Item*> items;
    items.Add(&a);
    items.Add(nullptr);
    EXPECT_TRUE(items.Contains(&sameId));
    // No item matches, so the search also passes the stored null pointer and must not call Equals
    // on it.
    EXPECT_FALSE(items.Contains(&other));
    EXPECT_TRUE(items.Contains(nullptr));
    // Removes &a although another address is passed, because the ids match. The null pointer then
    // moves from the end into slot 0.
    items.Remove(&sameId);
    EXPECT_EQ(Items(items), std::vector<Item*>{nullptr});

    Plain p, q;
    MyList<Plain*> plains;
    plains.Add(&p);
    EXPECT_TRUE(plains.Contains(&p));
    EXPECT_FALSE(plains.Contains(&q));
}

TEST(MyList, ToStringFollowsEveryItemWithASeparator) {
    EXPECT_EQ(MyList<int>().ToString(), "");

    MyList<int> ints;
    ints.Add(1);
    ints.Add(-2);
    // The separator follows the last item too, so code that splits this text gets an empty piece
    // at the end.
    EXPECT_EQ(ints.ToString(), "1, -2, ");

    MyList<std::string> strings;
    Fill(strings, {"a", "b"});
    EXPECT_EQ(strings.ToString(), "a, b, ");

    MyList<MissionHardType> named;
    named.Add(MissionHardType::HARD);
    MyList<DamageType> numbered;
    numbered.Add(ENERGY);
    EXPECT_EQ(named.ToString(), "HARD, ");
    EXPECT_EQ(numbered.ToString(), "7, ");

    Item a{4};
    MyList<Item*> objects;
    objects.Add(&a);
    // A null pointer prints as empty text but still gets its separator, so the number of
    // separators equals the count.
    objects.Add(nullptr);
    EXPECT_EQ(objects.ToString(), "item4, , ");

    MyList<std::pair<int, float>> pairs;
    pairs.Add({2, 1.5f});
    EXPECT_EQ(pairs.ToString(), "(2, 1.5), ");

    // A byte has to print as a number; streamed directly, a uint8_t would appear as a character.
    MyList<uint8_t> bytes;
    bytes.Add(200);
    EXPECT_EQ(bytes.ToString(), "200, ");
}

TEST(MyList, IterationRereadsTheCountAtEveryStep) {
    MyList<int> list(2);
    list.Add(1);
    list.Add(2);
    std::vector<int> seen;
    // The third item needs a new array while the loop is running, so an iterator must go through
    // the list by index; a pointer into the old array would dangle. 1 adds 3, 2 adds 4, 3 adds 5,
    // and then the loop runs out.
    for (int v : list) {
        seen.push_back(v);
        if (v < 4) list.Add(v + 2);  // grows the array mid-loop
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));

    seen.clear();
    for (int v : list) {
        seen.push_back(v);
        // Each pass shortens the list from the end: after 1, 2 and 3 only two items are left,
        // index 3 is past the end and the loop stops.
        list.RemoveAt(list.LastID());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    MyList<int> empty;
    for (int v : empty)
        ADD_FAILURE() << v;

    // The enumerator starts before the first item, so MoveNext must come before Current.
    auto e = list.GetEnumerator();
    std::vector<int> viaEnumerator;
    while (e.MoveNext())
        viaEnumerator.push_back(e.Current());
    EXPECT_EQ(viaEnumerator, (std::vector<int>{1, 2}));
}

TEST(MyList, MovingHandsOverTheArray) {
    MyList<int> a;
    a.Add(3);
    // The array goes over with its count and capacity, and the source list is not read again
    // afterwards.
    MyList<int> b(std::move(a));
    EXPECT_EQ(Items(b), std::vector<int>{3});
    EXPECT_EQ(b.Capacity(), 10);
}
