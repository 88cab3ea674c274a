/*
 * Verifies that an ordered collection announces its changes precisely: one change per successful
 * operation, sent after the contents are updated, and none for an operation that fails. A Recorder
 * subscribed to the collection copies the change, the contents and the loading flag at the moment
 * of each notification, so tests can check order as well as outcome. Tables list the operations
 * and the bad indexes; single tests cover missing items, loading and writing as JSON.
 */
#include "data/containers/SerializedObservableCollection.h"

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/saveload/JsonSerializer.h"

namespace General {

// Readable failures: "Move new 2 (30) old 0 (30)".
inline void PrintTo(const CollectionChange<int>& change, std::ostream* out) {
    // Indexed by the numeric value of the kind, so the names must follow the order of the
    // enumerators, and a new kind needs an entry here.
    static const char* const kNames[] = {"Add", "Remove", "Replace", "Move", "Reset"};
    *out << kNames[static_cast<int>(change.kind)] << " new " << change.newIndex << " ("
         << (change.newItem ? std::to_string(*change.newItem) : "-") << ") old " << change.oldIndex << " ("
         << (change.oldItem ? std::to_string(*change.oldItem) : "-") << ")";
}

}  // namespace General

namespace {

using General::CollectionChange;
using General::CollectionChangeKind;
using General::SaveLoad::JsonSerializer;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Collection = General::SerializedObservableCollection<int>;
using Change = CollectionChange<int>;

// Takes index and item side by side for easy reading, whereas Change lists both indexes before
// both items. A side that does not apply is given as -1 and an empty optional: an Add has no old
// side, a Remove no new one.
Change Make(CollectionChangeKind kind, int newIndex, std::optional<int> newItem, int oldIndex,
            std::optional<int> oldItem) {
    return Change{kind, newIndex, oldIndex, newItem, oldItem};
}

// Records each change with the contents at the moment it arrived.
class Recorder {
public:
    // The handler captures this, so a recorder must stay at its address and be alive whenever the
    // collection notifies. What the collection already holds at this point is not recorded.
    explicit Recorder(Collection& collection) : collection_(collection) {
        collection.CollectionChangedCallback().Subscribe([this](const Change& change) {
            changes.push_back(change);
            contentsWhenNotified.push_back(collection_.Items());
            loading.push_back(collection_.IsDeserializeNow());
        });
    }

    std::vector<Change> changes;
    // Full copies, because the collection goes on changing afterwards. An entry matches the final
    // contents only if the change was stored before it was announced.
    std::vector<std::vector<int>> contentsWhenNotified;
    // Samples the loading flag inside the handler, as it is down again when Read returns.
    std::vector<bool> loading;

private:
    Collection& collection_;
};

struct OperationCase {
    std::string name;
    std::function<void(Collection&)> operation;
    Change expected;
    std::vector<int> contents;
};

class SerializedObservableCollectionOperationTest : public testing::TestWithParam<OperationCase> {};

TEST_P(SerializedObservableCollectionOperationTest, SendsOneChangeAfterStoringIt) {
    Collection collection{10, 20, 30};
    Recorder recorder(collection);

    GetParam().operation(collection);

    // A matcher with one element also fixes the count, so a second notification for the same
    // operation would fail here.
    EXPECT_THAT(recorder.changes, ElementsAre(GetParam().expected));
    EXPECT_THAT(collection.Items(), ElementsAreArray(GetParam().contents));
    EXPECT_THAT(recorder.contentsWhenNotified, ElementsAre(GetParam().contents));
}

constexpr auto kAdd = CollectionChangeKind::Add;
constexpr auto kRemove = CollectionChangeKind::Remove;
constexpr auto kReplace = CollectionChangeKind::Replace;
constexpr auto kMove = CollectionChangeKind::Move;
constexpr auto kReset = CollectionChangeKind::Reset;

// The target of Move is the item's index in the result. Move(0, 2) on {10, 20, 30} takes out 10,
// leaving {20, 30}, and puts it back at 2, giving {20, 30, 10}. Set reports the same index on both
// sides with the new and the old item, and Clear sends a Reset that carries neither items nor
// indexes.
INSTANTIATE_TEST_SUITE_P(
    Operations, SerializedObservableCollectionOperationTest,
    testing::Values(
        OperationCase{"Add", [](Collection& c) { c.Add(40); }, Make(kAdd, 3, 40, -1, {}), {10, 20, 30, 40}},
        OperationCase{"Insert", [](Collection& c) { c.Insert(1, 15); }, Make(kAdd, 1, 15, -1, {}), {10, 15, 20, 30}},
        OperationCase{"RemoveAt", [](Collection& c) { c.RemoveAt(0); }, Make(kRemove, -1, {}, 0, 10), {20, 30}},
        OperationCase{
            "Remove", [](Collection& c) { EXPECT_TRUE(c.Remove(20)); }, Make(kRemove, -1, {}, 1, 20), {10, 30}},
        OperationCase{"Set", [](Collection& c) { c.Set(2, 33); }, Make(kReplace, 2, 33, 2, 30), {10, 20, 33}},
        OperationCase{"MoveForward", [](Collection& c) { c.Move(0, 2); }, Make(kMove, 2, 10, 0, 10), {20, 30, 10}},
        OperationCase{"MoveBack", [](Collection& c) { c.Move(2, 0); }, Make(kMove, 0, 30, 2, 30), {30, 10, 20}},
        OperationCase{"Clear", [](Collection& c) { c.Clear(); }, Make(kReset, -1, {}, -1, {}), {}}),
    [](const testing::TestParamInfo<OperationCase>& row) { return row.param.name; });

struct BadIndexCase {
    std::string name;
    std::function<void(Collection&)> operation;
};

class SerializedObservableCollectionBadIndexTest : public testing::TestWithParam<BadIndexCase> {};

// The index has to be checked before anything is touched: the exception must leave both the
// contents and the list of notifications as they were.
TEST_P(SerializedObservableCollectionBadIndexTest, IsAnOutOfRangeErrorThatChangesNothing) {
    Collection collection{10, 20};
    Recorder recorder(collection);

    EXPECT_THROW(GetParam().operation(collection), std::out_of_range);

    EXPECT_THAT(recorder.changes, IsEmpty());
    EXPECT_THAT(collection.Items(), ElementsAre(10, 20));
}

// With two elements, 2 is the first index that holds nothing. The Insert row uses 3, one beyond
// the append position, and Move is tried with a bad index on either side.
INSTANTIATE_TEST_SUITE_P(Operations, SerializedObservableCollectionBadIndexTest,
                         testing::Values(BadIndexCase{"Get", [](Collection& c) { static_cast<void>(c.Get(2)); }},
                                         BadIndexCase{"Insert", [](Collection& c) { c.Insert(3, 1); }},
                                         BadIndexCase{"RemoveAt", [](Collection& c) { c.RemoveAt(2); }},
                                         BadIndexCase{"Set", [](Collection& c) { c.Set(2, 1); }},
                                         BadIndexCase{"MoveFrom", [](Collection& c) { c.Move(2, 0); }},
                                         BadIndexCase{"MoveTo", [](Collection& c) { c.Move(0, 2); }}),
                         [](const testing::TestParamInfo<BadIndexCase>& row) { return row.param.name; });

TEST(SerializedObservableCollectionTest, RemoveOfAMissingItemReturnsFalseAndSendsNothing) {
    Collection collection{1, 2, 1};
    Recorder recorder(collection);

    EXPECT_FALSE(collection.Remove(5));
    // 1 stands at positions 0 and 2, and the search reports the first; a missing item gives -1.
    EXPECT_EQ(collection.IndexOf(1), 0);
    EXPECT_EQ(collection.IndexOf(5), -1);
    EXPECT_TRUE(recorder.changes.empty());
}

TEST(SerializedObservableCollectionTest, LoadingSendsOneResetThenOneAddPerElementInOrder) {
    // The old element gets no Remove of its own when the load replaces it; the Reset is what tells
    // listeners to drop it.
    Collection collection{99};
    Recorder recorder(collection);

    std::string error;
    ASSERT_TRUE(JsonSerializer::Read(Json::parse(R"({"values":[5,6,7]})"), collection, &error)) << error;

    EXPECT_THAT(recorder.changes, ElementsAre(Make(kReset, -1, {}, -1, {}), Make(kAdd, 0, 5, -1, {}),
                                              Make(kAdd, 1, 6, -1, {}), Make(kAdd, 2, 7, -1, {})));
    // The flag is up during the Reset and the three Adds, so a handler can tell loading from
    // ordinary edits.
    EXPECT_THAT(recorder.loading, ElementsAre(true, true, true, true));
    EXPECT_FALSE(collection.IsDeserializeNow());
    EXPECT_THAT(collection.Items(), ElementsAre(5, 6, 7));
}

TEST(SerializedObservableCollectionTest, IsWrittenAsItsElementsInOrder) {
    const std::vector<int> list{3, 1, 2};
    Collection collection(list);
    collection.Add(0);

    // The serialized copy does not follow Add: it still holds three values while the collection
    // has four. Writing must refresh it first, or the 0 would be missing from the JSON.
    EXPECT_THAT(collection.SerializedValues(), ElementsAre(3, 1, 2));  // baked at construction
    EXPECT_EQ(JsonSerializer::Write(collection).dump(), R"({"values":[3,1,2,0]})");
}

}  // namespace
