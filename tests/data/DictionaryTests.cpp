// What both serialized dictionaries share: order, written form and the loading rules.

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/containers/ObservableDictionary.h"
#include "data/containers/SerializedDictionary.h"
#include "data/saveload/JsonSerializer.h"

namespace {

using General::ObservableDictionary;
using General::SerializedDictionary;
using General::SaveLoad::JsonSerializer;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::Pair;

// The numbers matter: they are what appears as keys in the JSON texts below. Minigun is 0, the
// value-initialized key, which is where a duplicate element lands on load.
enum class Weapon { Minigun = 0, Cannon = 1, Rocket = 2 };

// Copies the entries through the iterators into a vector, so a comparison covers order as well as
// content and also works between two dictionaries.
template <typename Dictionary>
std::vector<std::pair<Weapon, int>> EntriesOf(const Dictionary& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

// An empty fixture. Each TYPED_TEST below is compiled once per type in Dictionaries, with
// TypeParam as that type, so a member used there must exist in both classes. What holds for one
// class alone belongs in a separate test.
template <typename Dictionary>
class DictionaryTest : public testing::Test {};

using Dictionaries = testing::Types<SerializedDictionary<Weapon, int>, ObservableDictionary<Weapon, int>>;
TYPED_TEST_SUITE(DictionaryTest, Dictionaries);

// Rocket is added first on purpose. After its removal and second Add it must come last, so a
// container that put the new entry back into the freed front place would fail here.
TYPED_TEST(DictionaryTest, EnumeratesInInsertionOrderAndAppendsAfterARemoval) {
    TypeParam dictionary;
    dictionary.Add(Weapon::Rocket, 3);
    dictionary.Add(Weapon::Minigun, 1);
    dictionary.Add(Weapon::Cannon, 2);

    dictionary.Remove(Weapon::Rocket);
    dictionary.Add(Weapon::Rocket, 30);

    EXPECT_THAT(EntriesOf(dictionary),
                ElementsAre(Pair(Weapon::Minigun, 1), Pair(Weapon::Cannon, 2), Pair(Weapon::Rocket, 30)));
    EXPECT_EQ(dictionary.Get(Weapon::Cannon), 2);
    EXPECT_TRUE(dictionary.ContainsKey(Weapon::Rocket));
}

TYPED_TEST(DictionaryTest, AddingAPresentKeyIsAnArgumentErrorThatChangesNothing) {
    TypeParam dictionary;
    dictionary.Add(Weapon::Cannon, 2);

    // The rejected value 5 differs from the stored 2, so an Add that threw after overwriting would
    // show in the entries below.
    EXPECT_THROW(dictionary.Add(Weapon::Cannon, 5), std::invalid_argument);

    EXPECT_THAT(EntriesOf(dictionary), ElementsAre(Pair(Weapon::Cannon, 2)));
}

TYPED_TEST(DictionaryTest, ReadingAMissingKeyIsANotFoundErrorAndTryGetValueSaysNo) {
    TypeParam dictionary;
    dictionary.Add(Weapon::Cannon, 2);
    // Neither the stored 2 nor a zero from a reset, so the check after the failed lookup proves
    // that the output argument was left alone.
    int value = -1;

    // The cast marks the result as dropped on purpose; the exception is all that matters here.
    EXPECT_THROW(static_cast<void>(dictionary.Get(Weapon::Rocket)), std::out_of_range);
    EXPECT_FALSE(dictionary.TryGetValue(Weapon::Rocket, value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(dictionary.TryGetValue(Weapon::Cannon, value));
    EXPECT_EQ(value, 2);
}

// Keys are written as the enum's numbers. Rocket (2) comes before Minigun (0) because it was added
// first, so the list follows insertion and is not sorted by key.
TYPED_TEST(DictionaryTest, IsWrittenAsAListOfKeyValueObjectsInEnumerationOrder) {
    TypeParam dictionary;
    dictionary.Add(Weapon::Rocket, 7);
    dictionary.Add(Weapon::Minigun, 3);

    EXPECT_EQ(JsonSerializer::Write(dictionary).dump(), R"({"values":[{"key":2,"value":7},{"key":0,"value":3}]})");
}

TYPED_TEST(DictionaryTest, WritingAndReadingBackGivesTheSameEntriesInTheSameOrder) {
    TypeParam written;
    written.Add(Weapon::Cannon, 20);
    written.Add(Weapon::Rocket, 30);
    written.Add(Weapon::Minigun, 10);
    TypeParam read;
    read.Add(Weapon::Rocket, 99);  // whatever was there before the load goes

    std::string error;
    // ASSERT stops the test here if the load fails, since comparing entries afterwards would only
    // add noise. The JSON value is handed over directly, without going through text.
    ASSERT_TRUE(JsonSerializer::Read(JsonSerializer::Write(written), read, &error)) << error;

    EXPECT_EQ(EntriesOf(read), EntriesOf(written));
    EXPECT_FALSE(read.IsDeserializeNow());
}

TYPED_TEST(DictionaryTest, ChangesAfterAWriteAreInTheNextWrite) {
    TypeParam dictionary;
    dictionary.Add(Weapon::Cannon, 1);
    // The result is dropped, but the call is needed: it gives the dictionary a chance to keep a
    // written list. If the second write reused such a list, Cannon (key 1) would show up in the
    // text below.
    static_cast<void>(JsonSerializer::Write(dictionary));
    dictionary.Remove(Weapon::Cannon);
    dictionary.Add(Weapon::Rocket, 2);

    EXPECT_EQ(JsonSerializer::Write(dictionary).dump(), R"({"values":[{"key":2,"value":2}]})");
}

// Traced: key 2 stores 10 under Rocket; the second key 2 is taken, so 20 goes under key 0,
// Minigun; key 1 stores 30 under Cannon. The load still succeeds, and the moved entry keeps its
// place in the order.
TYPED_TEST(DictionaryTest, ASecondElementWithTheSameKeyLoadsUnderTheDefaultKey) {
    const Json written = Json::parse(R"({"values":[{"key":2,"value":10},{"key":2,"value":20},{"key":1,"value":30}]})");
    TypeParam read;

    std::string error;
    ASSERT_TRUE(JsonSerializer::Read(written, read, &error)) << error;

    EXPECT_THAT(EntriesOf(read),
                ElementsAre(Pair(Weapon::Rocket, 10), Pair(Weapon::Minigun, 20), Pair(Weapon::Cannon, 30)));
}

// Here 10 takes key 2 and 20 falls back to key 0. For 30 both keys are taken, so there is nowhere
// left to put it and the read returns false.
TYPED_TEST(DictionaryTest, AThirdElementWithTheSameKeyWhenTheDefaultKeyIsTakenFailsTheLoad) {
    const Json written = Json::parse(R"({"values":[{"key":2,"value":10},{"key":2,"value":20},{"key":2,"value":30}]})");
    TypeParam read;

    std::string error;
    EXPECT_FALSE(JsonSerializer::Read(written, read, &error));

    // The message has no path in front because the dictionary itself is the root of this read.
    // Inside a record the path is added, as the nested test further down shows.
    EXPECT_EQ(error, "an entry with the same key is already present");
    // The failed load does not leave the dictionary stuck in its loading state.
    EXPECT_FALSE(read.IsDeserializeNow());
    // Cannon is not among the loaded keys, so this Add cannot clash with leftovers. The substring
    // match leaves open which entries a failed load keeps and checks just that the new one gets
    // written.
    read.Add(Weapon::Cannon, 1);
    EXPECT_THAT(JsonSerializer::Write(read).dump(), testing::HasSubstr(R"({"key":1,"value":1})"));
}

// The failed load inside a record names the dictionary's member path.
struct Upgrades {
    // A dictionary as the value of another one, so both the written form and the error paths pass
    // through two "values" levels.
    SerializedDictionary<Weapon, SerializedDictionary<Weapon, int>> allUpgrades;

    static constexpr auto Fields() {
        return std::tuple{General::SaveLoad::Field{"allUpgrades", &Upgrades::allUpgrades}};
    }
};

// In both the outer and the first inner dictionary a higher key number stands before a lower one,
// so sorting by key at either level would change the text and fail the test.
TEST(SerializedDictionaryTest, NestedDictionariesRoundTripWithTheirOrder) {
    Upgrades written;
    written.allUpgrades.Add(Weapon::Rocket, {{Weapon::Cannon, 4}, {Weapon::Minigun, 1}});
    written.allUpgrades.Add(Weapon::Minigun, {{Weapon::Rocket, 2}});

    const Json json = JsonSerializer::Write(written);
    Upgrades read;
    std::string error;
    ASSERT_TRUE(JsonSerializer::Read(json, read, &error)) << error;

    // The adjacent raw literals join into one string, so the split has no effect on the expected
    // text.
    EXPECT_EQ(json.dump(), R"({"allUpgrades":{"values":[)"
                           R"({"key":2,"value":{"values":[{"key":1,"value":4},{"key":0,"value":1}]}},)"
                           R"({"key":0,"value":{"values":[{"key":2,"value":2}]}}]}})");
    ASSERT_EQ(read.allUpgrades.Count(), 2u);
    EXPECT_THAT(EntriesOf(read.allUpgrades.Get(Weapon::Rocket)),
                ElementsAre(Pair(Weapon::Cannon, 4), Pair(Weapon::Minigun, 1)));
    EXPECT_THAT(EntriesOf(read.allUpgrades.Get(Weapon::Minigun)), ElementsAre(Pair(Weapon::Rocket, 2)));
}

// In the inner list the first element takes key 1, the second falls back to key 0 and the third
// finds both taken. The path stops at the outer element's value, values[0].value, and does not
// name the inner element that failed.
TEST(SerializedDictionaryTest, ADuplicateKeyInsideANestedDictionaryNamesItsPath) {
    const Json written = Json::parse(R"({"allUpgrades":{"values":[{"key":0,"value":{"values":[)"
                                     R"({"key":1,"value":1},{"key":1,"value":2},{"key":1,"value":3}]}}]}})");
    Upgrades read;

    std::string error;
    EXPECT_FALSE(JsonSerializer::Read(written, read, &error));

    EXPECT_EQ(error, "allUpgrades.values[0].value: an entry with the same key is already present");
}

TEST(SerializedDictionaryTest, EveryConstructorButTheEmptyOneBakesTheWrittenList) {
    // A std::map enumerates by ascending key, so copies of it give one, two. The reversed
    // initializer list below is what shows that the given order is kept.
    const std::map<int, std::string> source{{1, "one"}, {2, "two"}};
    using Dictionary = SerializedDictionary<int, std::string>;
    const General::SerializedDictionaryValue<int, std::string> one(1, "one");
    const General::SerializedDictionaryValue<int, std::string> two(2, "two");

    // SerializedValues is read without any JsonSerializer::Write before it, so the list has to be
    // filled by the constructor itself.
    EXPECT_THAT(Dictionary().SerializedValues(), testing::IsEmpty());
    EXPECT_THAT(Dictionary(source).SerializedValues(), ElementsAre(one, two));
    EXPECT_THAT(Dictionary(source, std::hash<int>(), std::equal_to<int>()).SerializedValues(), ElementsAre(one, two));
    EXPECT_THAT(Dictionary({{2, "two"}, {1, "one"}}).SerializedValues(), ElementsAre(two, one));
    // The explicit std::size_t selects the constructor that takes a number. The 8 creates no
    // entries: the list stays empty.
    EXPECT_THAT(Dictionary(std::size_t{8}).SerializedValues(), testing::IsEmpty());
    EXPECT_EQ(Dictionary(source).Count(), 2u);
}

// The two functors must agree: keys that compare equal have to give the same hash, or a lookup
// could miss them. Both go by length, so "xyz" counts as the stored "abc".
TEST(SerializedDictionaryTest, KeyComparerDecidesWhichKeysAreTheSame) {
    struct ByLength {
        std::size_t operator()(const std::string& key) const { return key.size(); }
    };
    struct SameLength {
        bool operator()(const std::string& a, const std::string& b) const { return a.size() == b.size(); }
    };
    SerializedDictionary<std::string, int, ByLength, SameLength> dictionary{ByLength{}, SameLength{}};
    dictionary.Add("abc", 1);

    EXPECT_TRUE(dictionary.ContainsKey("xyz"));
    EXPECT_FALSE(dictionary.TryAdd("xyz", 2));
    // Both keys have length 2, so the second is a duplicate for this comparer although the texts
    // differ. The extra parentheses keep the commas between the template arguments from splitting
    // the macro's arguments.
    EXPECT_THROW((SerializedDictionary<std::string, int, ByLength, SameLength>(
                     std::vector<std::pair<std::string, int>>{{"ab", 1}, {"cd", 2}}, ByLength{}, SameLength{})),
                 std::invalid_argument);
}

// The first Set adds 1, the second replaces it with 2, and the write through Find's pointer makes
// it 7. Find gives a null pointer for an absent key, so callers must check before they
// dereference.
TEST(SerializedDictionaryTest, SetAddsOrReplacesAndFindChangesInPlace) {
    SerializedDictionary<Weapon, int> dictionary;
    dictionary.Set(Weapon::Cannon, 1);
    dictionary.Set(Weapon::Cannon, 2);
    *dictionary.Find(Weapon::Cannon) += 5;

    EXPECT_THAT(EntriesOf(dictionary), ElementsAre(Pair(Weapon::Cannon, 7)));
    EXPECT_EQ(dictionary.Find(Weapon::Rocket), nullptr);
    EXPECT_TRUE(dictionary.ContainsValue(7));
    EXPECT_THAT(dictionary.Keys(), ElementsAre(Weapon::Cannon));
}

// Add and Set throw for a null key, while TryAdd reports it by returning false. The final count of
// 1 shows that none of the three stored anything.
TEST(SerializedDictionaryTest, AnEmptyPointerKeyIsAnArgumentError) {
    int target = 0;
    SerializedDictionary<const int*, int> dictionary;
    dictionary.Add(&target, 1);

    EXPECT_THROW(dictionary.Add(nullptr, 2), std::invalid_argument);
    EXPECT_THROW(dictionary.Set(nullptr, 2), std::invalid_argument);
    EXPECT_FALSE(dictionary.TryAdd(nullptr, 2));
    EXPECT_EQ(dictionary.Count(), 1u);
}

}  // namespace
