/*
 * Exercises a hash set that can be saved as JSON: its basic operations, its relations to other
 * collections, its in-place set operations and its round trip under the key "items". Single tests
 * cover one behaviour at a time, while relations and changes are driven by tables whose rows hold
 * the two inputs and the expected answers. The second collection is passed as a plain vector
 * there, so it may hold duplicates that must count once. Results are compared without regard to
 * order, since a hash set promises none.
 */
#include "data/containers/SerializedHashSet.h"

#include <array>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/containers/extensions/SerializedHashSetExtensions.h"
#include "data/saveload/JsonSerializer.h"

namespace {

using General::SerializedHashSet;
using General::SaveLoad::JsonSerializer;
using Json = nlohmann::ordered_json;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

using IntSet = SerializedHashSet<int>;

// Copies the elements out in iteration order, which is unspecified, so callers compare the result
// with unordered matchers.
std::vector<int> ContentsOf(const IntSet& set) { return {set.begin(), set.end()}; }

TEST(SerializedHashSetTest, DuplicatesInTheWrittenItemsLoadAsOneCopy) {
    IntSet set;
    std::string error;

    ASSERT_TRUE(JsonSerializer::Read(Json::parse(R"({"items":[4,1,4,2,1]})"), set, &error)) << error;

    EXPECT_THAT(ContentsOf(set), UnorderedElementsAre(1, 2, 4));
    // The loading flag has to be down again once Read returns, or later code would take the set
    // for one still being filled.
    EXPECT_FALSE(set.IsDeserializeNow());
}

TEST(SerializedHashSetTest, WritingAndReadingBackGivesTheSameElements) {
    SerializedHashSet<std::string> written{"gold", "camo", "neon"};
    // Starts with an element that the written set lacks. If loading merged instead of replacing,
    // "stale" would survive and SetEquals below would fail.
    SerializedHashSet<std::string> read{"stale"};

    const Json json = JsonSerializer::Write(written);
    std::string error;
    ASSERT_TRUE(JsonSerializer::Read(json, read, &error)) << error;

    ASSERT_TRUE(json.contains("items"));
    EXPECT_EQ(json.size(), 1u);
    EXPECT_THAT(json["items"].get<std::vector<std::string>>(), UnorderedElementsAre("gold", "camo", "neon"));
    EXPECT_TRUE(read.SetEquals(written));
}

TEST(SerializedHashSetTest, HooksAreReachableThroughTheCallbackReceiverInterface) {
    IntSet set{3};
    // Calling through the base reference proves that the hook can be reached by code that knows
    // just the interface. After BeforeWrite, Items() must list the element held by the set.
    General::SaveLoad::ISaveLoadCallbackReceiver& receiver = set;

    receiver.BeforeWrite();

    EXPECT_THAT(set.Items(), testing::ElementsAre(3));
}

TEST(SerializedHashSetTest, AddIgnoresADuplicateAndRemoveSaysWhetherItRemoved) {
    IntSet set;
    set.Add(1);
    set.Add(1);

    EXPECT_EQ(set.Count(), 1u);
    EXPECT_FALSE(set.IsReadOnly());
    EXPECT_TRUE(set.Remove(1));
    EXPECT_FALSE(set.Remove(1));
    EXPECT_FALSE(set.Contains(1));
}

TEST(SerializedHashSetTest, AddRangeAddsTheListAndCollapsesDuplicates) {
    IntSet set{1};

    // Of the four values passed, 1 is already in the set and 2 comes twice, so the set grows from
    // one element to three.
    General::Extensions::SerializedHashSetExtensions::AddRange(set, std::vector<int>{2, 1, 3, 2});

    EXPECT_THAT(ContentsOf(set), UnorderedElementsAre(1, 2, 3));
}

TEST(SerializedHashSetTest, RemoveWhereReturnsHowManyItRemoved) {
    IntSet set{1, 2, 3, 4, 5, 6};

    EXPECT_EQ(set.RemoveWhere([](int item) { return item % 2 == 0; }), 3u);

    EXPECT_THAT(ContentsOf(set), UnorderedElementsAre(1, 3, 5));
}

TEST(SerializedHashSetTest, CopyToFillsFromTheIndexAndRefusesTooLittleRoom) {
    const IntSet set{7, 8};
    std::array<int, 4> array{0, 0, 0, 0};

    // Two elements copied from index 1 fill slots 1 and 2. Slots 0 and 3 must keep their zeros,
    // which shows that nothing outside the range is written.
    set.CopyTo(array, 1);

    EXPECT_EQ(array[0], 0);
    EXPECT_THAT((std::vector<int>{array[1], array[2]}), UnorderedElementsAre(7, 8));
    EXPECT_EQ(array[3], 0);
    // From index 3 one slot is left for two elements, so the room is too small. Index 5 lies
    // beyond the array of four altogether, which is a different error type.
    EXPECT_THROW(set.CopyTo(array, 3), std::invalid_argument);
    EXPECT_THROW(set.CopyTo(array, 5), std::out_of_range);
}

TEST(SerializedHashSetTest, TheComparerDecidesWhichElementsAreTheSame) {
    struct ByLength {
        std::size_t operator()(const std::string& item) const { return item.size(); }
    };
    struct SameLength {
        bool operator()(const std::string& a, const std::string& b) const { return a.size() == b.size(); }
    };
    // Hash and equality have to agree: strings of equal length must also hash alike, or equal
    // items could land in different buckets and both be kept. Here "ab" and "cd" count as one
    // element and "efg" as another, which gives 2, and "zz" is found because its length is 2.
    SerializedHashSet<std::string, ByLength, SameLength> set(std::vector<std::string>{"ab", "cd", "efg"}, ByLength{},
                                                             SameLength{});

    EXPECT_EQ(set.Count(), 2u);
    EXPECT_TRUE(set.Contains("zz"));
    EXPECT_TRUE(set.Comparer()("xy", "zw"));
}

// --- set relations, one row per pair of sets ---

struct RelationCase {
    std::string name;
    std::vector<int> self;
    std::vector<int> other;  // may hold duplicates: they count once
    bool subset;
    bool properSubset;
    bool superset;
    bool properSuperset;
    bool overlaps;
    bool equals;
};

// Runs one test body over the rows below, and the row's name becomes part of the test name, so
// names must be unique and made of letters, digits or underscores.
class SerializedHashSetRelationTest : public testing::TestWithParam<RelationCase> {};

TEST_P(SerializedHashSetRelationTest, AnswersEveryRelation) {
    const RelationCase& row = GetParam();
    const IntSet set(row.self);

    EXPECT_EQ(set.IsSubsetOf(row.other), row.subset);
    // The proper relations must compare distinct elements and not lengths. In EqualWithDuplicates
    // the other side has four entries but two values, so a plain 2 < 4 would wrongly report a
    // proper subset.
    EXPECT_EQ(set.IsProperSubsetOf(row.other), row.properSubset);
    EXPECT_EQ(set.IsSupersetOf(row.other), row.superset);
    EXPECT_EQ(set.IsProperSupersetOf(row.other), row.properSuperset);
    EXPECT_EQ(set.Overlaps(row.other), row.overlaps);
    EXPECT_EQ(set.SetEquals(row.other), row.equals);
}

// Columns: name, self, other, subset, proper subset, superset, proper superset, overlaps, equals.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SerializedHashSetRelationTest,
    testing::Values(RelationCase{"Equal", {1, 2}, {2, 1}, true, false, true, false, true, true},
                    RelationCase{"EqualWithDuplicates", {1, 2}, {2, 1, 2, 1}, true, false, true, false, true, true},
                    RelationCase{"Smaller", {1}, {1, 2}, true, true, false, false, true, false},
                    RelationCase{"Larger", {1, 2, 3}, {3, 1}, false, false, true, true, true, false},
                    RelationCase{"Disjoint", {1, 2}, {3, 4}, false, false, false, false, false, false},
                    RelationCase{"Crossing", {1, 2}, {2, 3}, false, false, false, false, true, false},
                    RelationCase{"EmptySelf", {}, {5}, true, true, false, false, false, false},
                    RelationCase{"EmptyOther", {5}, {}, false, false, true, true, false, false},
                    RelationCase{"BothEmpty", {}, {}, true, false, true, false, false, true}),
    [](const testing::TestParamInfo<RelationCase>& row) { return row.param.name; });

// --- set changes, one row per operation ---

struct ChangeCase {
    std::string name;
    // Takes the set by reference and changes it in place; the result is read from the set
    // afterwards.
    std::function<void(IntSet&, const std::vector<int>&)> change;
    std::vector<int> self;
    std::vector<int> other;
    std::vector<int> expected;
};

class SerializedHashSetChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(SerializedHashSetChangeTest, LeavesTheExpectedElements) {
    IntSet set(GetParam().self);

    GetParam().change(set, GetParam().other);

    EXPECT_THAT(ContentsOf(set), UnorderedElementsAreArray(GetParam().expected));
}

// These wrappers give four member functions the one signature that ChangeCase::change stores, so a
// row can name its operation as data.
const auto kUnion = [](IntSet& set, const std::vector<int>& other) { set.UnionWith(other); };
const auto kExcept = [](IntSet& set, const std::vector<int>& other) { set.ExceptWith(other); };
const auto kIntersect = [](IntSet& set, const std::vector<int>& other) { set.IntersectWith(other); };
const auto kSymmetric = [](IntSet& set, const std::vector<int>& other) { set.SymmetricExceptWith(other); };

// In the symmetric row, 2 is on both sides and leaves, 3 is new and enters once, and 1 stays,
// which gives {1, 3}. Toggling for each entry would add 3 and then take it out again.
INSTANTIATE_TEST_SUITE_P(Operations, SerializedHashSetChangeTest,
                         testing::Values(ChangeCase{"UnionWith", kUnion, {1, 2}, {2, 3, 3}, {1, 2, 3}},
                                         ChangeCase{"ExceptWith", kExcept, {1, 2, 3}, {2, 4}, {1, 3}},
                                         ChangeCase{"IntersectWith", kIntersect, {1, 2, 3}, {3, 2, 9}, {2, 3}},
                                         ChangeCase{"IntersectWithEmpty", kIntersect, {1, 2}, {}, {}},
                                         // A duplicate in the other collection must not toggle its element twice.
                                         ChangeCase{"SymmetricExceptWith", kSymmetric, {1, 2}, {2, 3, 3}, {1, 3}}),
                         [](const testing::TestParamInfo<ChangeCase>& row) { return row.param.name; });

// The argument is the set itself, so an operation that erased or inserted while still walking its
// argument would invalidate its own iteration. Union and intersection leave {1, 2}, while the two
// others must end empty.
TEST(SerializedHashSetTest, OperationsWithItselfAreSafe) {
    IntSet unite{1, 2};
    IntSet except{1, 2};
    IntSet symmetric{1, 2};
    IntSet intersect{1, 2};

    unite.UnionWith(unite);
    except.ExceptWith(except);
    symmetric.SymmetricExceptWith(symmetric);
    intersect.IntersectWith(intersect);

    EXPECT_THAT(ContentsOf(unite), UnorderedElementsAre(1, 2));
    EXPECT_EQ(except.Count(), 0u);
    EXPECT_EQ(symmetric.Count(), 0u);
    EXPECT_THAT(ContentsOf(intersect), UnorderedElementsAre(1, 2));
}

}  // namespace
