/*
 * Checks how JsonSerializer turns records into JSON and back, driven by the tuple that each
 * record's Fields() returns. Write walks that tuple in order and leaves out fields marked as not
 * persisted; Read fills an existing object, so members missing from the text keep their values. A
 * failed read returns false and reports the path of the member concerned, through the error string
 * or, without one, through the log. Strict reads also refuse members that no persisted field
 * describes. The last part covers the BeforeWrite and AfterRead hooks, whose calls are recorded
 * through a global pointer that the hook fixture sets.
 */
#include "data/saveload/JsonSerializer.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/containers/SerializedDictionary.h"
#include "support/LogCapture.h"

namespace {

using General::SaveLoad::Field;
using General::SaveLoad::JsonSerializer;
using General::SaveLoad::NotPersisted;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;

enum class Mecha { Small = 0, Medium = 1, Large = 2 };

// The defaults are all non-zero, so a member kept from before a read can be told from one that was
// reset to zero.
struct WeaponStats {
    int ammoAmount = 10;
    float ammoPower = 1.5f;
    float ammoRadius = 0.25f;

    static constexpr auto Fields() {
        return std::tuple{Field{"ammoAmount", &WeaponStats::ammoAmount}, Field{"ammoPower", &WeaponStats::ammoPower},
                          Field{"ammoRadius", &WeaponStats::ammoRadius}};
    }
};

// Holds one member for each kind of value under test. Adding a field to Fields() changes the full
// text expected by the first test below.
struct SaveRecord {
    int level = 0;
    bool vibrations = true;
    std::string skin;
    Mecha mecha = Mecha::Small;
    double precise = 0.0;
    // Narrower than int, so that the range check can be seen to use the member's own type: 127
    // fits and 128 does not.
    std::int8_t small = 0;
    std::vector<std::string> usedSkins;
    // A vector<bool> packs its elements and hands out proxies, not bool references, so code that
    // works for other lists may not work for it.
    std::vector<bool> flags;
    WeaponStats weapon;
    // Null by default. The tests rely on this to see what writing and reading do with an absent
    // pointee.
    std::unique_ptr<WeaponStats> spare;
    General::SerializedDictionary<Mecha, int> upgrades;
    int sessionTries = 0;  // run-time only

    static constexpr auto Fields() {
        return std::tuple{
            Field{"level", &SaveRecord::level},         Field{"vibrations", &SaveRecord::vibrations},
            Field{"skin", &SaveRecord::skin},           Field{"mecha", &SaveRecord::mecha},
            Field{"precise", &SaveRecord::precise},     Field{"small", &SaveRecord::small},
            Field{"usedSkins", &SaveRecord::usedSkins}, Field{"flags", &SaveRecord::flags},
            Field{"weapon", &SaveRecord::weapon},       Field{"spare", &SaveRecord::spare},
            Field{"upgrades", &SaveRecord::upgrades},   NotPersisted("sessionTries", &SaveRecord::sessionTries)};
    }
};

// The spare pointer is never set here, yet the text holds a full object with WeaponStats'
// defaults: a null pointer is written as if it pointed to a fresh object. The 9 in sessionTries
// must not appear at all.
TEST(JsonSerializerTest, WritesThePersistedFieldsInDeclarationOrder) {
    SaveRecord record;
    record.level = 3;
    record.skin = "gold";
    record.mecha = Mecha::Large;
    record.precise = 0.5;
    record.small = -7;
    record.usedSkins = {"a", "b"};
    record.flags = {true, false};
    record.upgrades.Add(Mecha::Medium, 4);
    record.sessionTries = 9;

    EXPECT_EQ(JsonSerializer::Write(record).dump(),
              R"({"level":3,"vibrations":true,"skin":"gold","mecha":2,"precise":0.5,"small":-7,)"
              R"("usedSkins":["a","b"],"flags":[true,false],)"
              R"("weapon":{"ammoAmount":10,"ammoPower":1.5,"ammoRadius":0.25},)"
              R"("spare":{"ammoAmount":10,"ammoPower":1.5,"ammoRadius":0.25},)"
              R"("upgrades":{"values":[{"key":1,"value":4}]}})");
}

// Merging goes down into nested objects too: the text gives the weapon a new ammoPower, and its
// ammoAmount stays at 10. The 99 for sessionTries is passed over like the unknown member.
TEST(JsonSerializerTest, ReadingFillsWhatTheTextHasKeepsTheRestAndIgnoresUnknownMembers) {
    SaveRecord record;
    record.skin = "kept";
    record.sessionTries = 4;
    const Json json = Json::parse(R"({"level":12,"mecha":1,"weapon":{"ammoPower":2.5},"spare":{"ammoAmount":3},)"
                                  R"("sessionTries":99,"unknown":{"deep":[1,2]}})");

    std::string error;
    ASSERT_TRUE(JsonSerializer::Read(json, record, &error)) << error;

    EXPECT_EQ(record.level, 12);
    EXPECT_EQ(record.mecha, Mecha::Medium);
    EXPECT_EQ(record.skin, "kept");
    EXPECT_TRUE(record.vibrations);
    EXPECT_EQ(record.weapon.ammoAmount, 10);
    EXPECT_EQ(record.weapon.ammoPower, 2.5f);
    ASSERT_NE(record.spare, nullptr);  // created with its defaults, then filled
    EXPECT_EQ(record.spare->ammoAmount, 3);
    EXPECT_EQ(record.spare->ammoRadius, 0.25f);
    EXPECT_EQ(record.sessionTries, 4);  // not persisted: never read
}

TEST(JsonSerializerTest, WriteAndReadRoundTripEveryKindOfValue) {
    SaveRecord written;
    // The lowest int. It is spelled as a subtraction because 2147483648 does not fit an int, so
    // the minus sign would be applied to a wider type.
    written.level = -2147483647 - 1;
    written.vibrations = false;
    // The quotes need escaping in JSON, and the last two bytes are one UTF-8 character, written as
    // escapes so that the source file's encoding does not matter.
    written.skin = "neon \"quoted\" \xC3\xA9";
    written.mecha = Mecha::Medium;
    written.precise = 0.1;
    written.small = 127;
    written.usedSkins = {"x", "", "z"};
    written.flags = {false, true, true};
    written.weapon.ammoAmount = 77;
    written.spare = std::make_unique<WeaponStats>();
    written.spare->ammoRadius = 9.0f;
    written.upgrades.Add(Mecha::Large, 1);
    written.upgrades.Add(Mecha::Small, 2);

    SaveRecord read;
    std::string error;
    // Goes through dump and parse, so escaping and number formatting are tested as well, not just
    // the JSON value in memory.
    ASSERT_TRUE(JsonSerializer::Read(Json::parse(JsonSerializer::Write(written).dump()), read, &error)) << error;

    EXPECT_EQ(read.level, written.level);
    EXPECT_EQ(read.vibrations, false);
    EXPECT_EQ(read.skin, written.skin);
    EXPECT_EQ(read.mecha, Mecha::Medium);
    EXPECT_EQ(read.precise, 0.1);
    EXPECT_EQ(read.small, 127);
    EXPECT_EQ(read.usedSkins, written.usedSkins);
    EXPECT_EQ(read.flags, written.flags);
    EXPECT_EQ(read.weapon.ammoAmount, 77);
    ASSERT_NE(read.spare, nullptr);
    EXPECT_EQ(read.spare->ammoRadius, 9.0f);
    // The parentheses matter: with braces the vector would hold the two iterators instead of the
    // entries. Large comes before Small, as added, although its number is higher.
    EXPECT_THAT(std::vector(read.upgrades.begin(), read.upgrades.end()),
                ElementsAre(std::pair(Mecha::Large, 1), std::pair(Mecha::Small, 2)));
}

// --- floats read back bit for bit ---

class JsonSerializerFloatTest : public testing::TestWithParam<float> {};

// Comparing bits catches a lost sign on -0.0f, which == would let through. No error string is
// passed, so the text is printed when a check fails.
TEST_P(JsonSerializerFloatTest, ReadsBackTheSameBits) {
    WeaponStats written;
    written.ammoPower = GetParam();
    WeaponStats read;

    // Through the text, as a save file does.
    const std::string text = JsonSerializer::Write(written).dump();
    ASSERT_TRUE(JsonSerializer::Read(Json::parse(text), read)) << text;

    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.ammoPower), std::bit_cast<std::uint32_t>(GetParam())) << text;
}

// 16777217 needs 25 significant bits and a float has 24, so this literal is already rounded to
// 16777216 before the test starts. The limits cover the smallest normal and subnormal values and
// both ends of the range.
INSTANTIATE_TEST_SUITE_P(AwkwardFloats, JsonSerializerFloatTest,
                         testing::Values(0.1f, 1e-38f, 3.4e38f, -0.0f, 1.0f / 3.0f, 0.0f, 16777217.0f,
                                         std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                         std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                         std::numeric_limits<float>::epsilon(), 123456.789f, -2.0f / 3.0f));

// Widening 0.1f to a double and printing that would give 0.10000000149011612. The expected 0.1 and
// 0.33333334 are the shortest texts that still lead back to the same float.
TEST(JsonSerializerTest, FloatsAreWrittenInTheirShortestForm) {
    WeaponStats weapon;
    weapon.ammoPower = 0.1f;
    weapon.ammoRadius = 1.0f / 3.0f;

    EXPECT_EQ(JsonSerializer::Write(weapon).dump(), R"({"ammoAmount":10,"ammoPower":0.1,"ammoRadius":0.33333334})");
}

// JSON has no infinity, and nlohmann's dump turns a non-finite number into null, which a read
// refuses with "expected a number". Writing the largest finite value of the member's type keeps
// the record loadable, at the price that infinity does not come back as infinity.
TEST(JsonSerializerTest, InfinityIsWrittenAsTheLargestFiniteValueAndReadsBack) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    SaveRecord record;
    record.weapon.ammoPower = infinity;
    record.weapon.ammoRadius = -infinity;
    record.precise = std::numeric_limits<double>::infinity();

    const Json written = JsonSerializer::Write(record);
    SaveRecord read;
    ASSERT_TRUE(JsonSerializer::Read(Json::parse(written.dump()), read)) << written.dump();

    EXPECT_EQ(read.weapon.ammoPower, std::numeric_limits<float>::max());
    EXPECT_EQ(read.weapon.ammoRadius, -std::numeric_limits<float>::max());
    EXPECT_EQ(read.precise, std::numeric_limits<double>::max());
}

// --- members of the wrong JSON type ---

struct ErrorCase {
    // Becomes the last part of the test's name, so it must be unique within its list and made of
    // characters GoogleTest allows there, such as letters and digits.
    std::string name;
    std::string json;
    // The complete expected message, path included; the tests compare it for equality.
    std::string error;
};

class JsonSerializerErrorTest : public testing::TestWithParam<ErrorCase> {};

// Paths join members with dots and add list positions, counted from 0, in brackets. A fault at the
// root has no path, so its message stands alone.
TEST_P(JsonSerializerErrorTest, FailsWithAMessageNamingTheMemberPath) {
    SaveRecord record;
    std::string error;

    EXPECT_FALSE(JsonSerializer::Read(Json::parse(GetParam().json), record, &error));

    EXPECT_EQ(error, GetParam().error);
}

// The range cases sit just past a limit: 2147483648 is one more than the largest int and 128 one
// more than the largest int8, while 1e39 exceeds the float maximum of about 3.4e38. Booleans do
// not count as numbers, nor numbers as booleans.
INSTANTIATE_TEST_SUITE_P(
    WrongTypes, JsonSerializerErrorTest,
    testing::Values(ErrorCase{"RootNotAnObject", R"([1,2])", "expected an object"},
                    ErrorCase{"IntegerGivenText", R"({"level":"3"})", "level: expected a number"},
                    ErrorCase{"IntegerGivenFraction", R"({"level":2.5})", "level: expected an integer"},
                    ErrorCase{"IntegerTooLarge", R"({"level":2147483648})", "level: value out of range"},
                    ErrorCase{"NarrowIntegerTooLarge", R"({"small":128})", "small: value out of range"},
                    ErrorCase{"EnumGivenText", R"({"mecha":"Large"})", "mecha: expected a number"},
                    ErrorCase{"BoolGivenNumber", R"({"vibrations":1})", "vibrations: expected a boolean"},
                    ErrorCase{"TextGivenNumber", R"({"skin":5})", "skin: expected a string"},
                    ErrorCase{"DoubleGivenNull", R"({"precise":null})", "precise: expected a number"},
                    ErrorCase{"FloatTooLarge", R"({"weapon":{"ammoPower":1e39}})",
                              "weapon.ammoPower: value out of range"},
                    ErrorCase{"ListGivenObject", R"({"usedSkins":{}})", "usedSkins: expected an array"},
                    ErrorCase{"ListElement", R"({"usedSkins":["a",2]})", "usedSkins[1]: expected a string"},
                    ErrorCase{"NestedGivenArray", R"({"weapon":[]})", "weapon: expected an object"},
                    ErrorCase{"PointeeGivenNumber", R"({"spare":3})", "spare: expected an object"},
                    ErrorCase{"DictionaryKey", R"({"upgrades":{"values":[{"key":1,"value":1},{"key":"x","value":2}]}})",
                              "upgrades.values[1].key: expected a number"},
                    ErrorCase{"DictionaryValue", R"({"upgrades":{"values":[{"key":1,"value":true}]}})",
                              "upgrades.values[0].value: expected a number"}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

// --- members no field describes, in a strict read ---

class JsonSerializerStrictTest : public testing::TestWithParam<ErrorCase> {};

// Strict mode has to be asked for; the calls without the last argument are lenient. The nearest
// name is offered from the object in which the unknown member stands.
TEST_P(JsonSerializerStrictTest, RefusesAnUnknownMemberNamingItsPathAndTheNearestName) {
    SaveRecord record;
    std::string error;
    const Json json = Json::parse(GetParam().json);

    EXPECT_FALSE(JsonSerializer::Read(json, record, &error, General::SaveLoad::ReadMode::Strict));

    EXPECT_EQ(error, GetParam().error);
}

// Runs the same texts without strict mode, which proves that the unknown member is their sole
// fault. In InAListElement the second entry then has no "value" at all, and the read still
// succeeds.
TEST_P(JsonSerializerStrictTest, ALenientReadOfTheSameTextPassesOverTheMember) {
    SaveRecord record;
    std::string error;

    EXPECT_TRUE(JsonSerializer::Read(Json::parse(GetParam().json), record, &error)) << error;
}

// "levle" and "Level" are close enough to "level" for a suggestion, while "colour" resembles no
// field and gets none. A field that is not persisted is treated as unknown, and the message does
// not hint that it exists.
INSTANTIATE_TEST_SUITE_P(
    UnknownMembers, JsonSerializerStrictTest,
    testing::Values(ErrorCase{"AtTheTop", R"({"level":3,"levle":4})", R"("levle": unknown field; did you mean "level"?)"},
                    ErrorCase{"OnlyTheCaseDiffers", R"({"Level":3})", R"("Level": unknown field; did you mean "level"?)"},
                    ErrorCase{"NothingClose", R"({"colour":"red"})", R"("colour": unknown field)"},
                    ErrorCase{"NotPersisted", R"({"sessionTries":2})", R"("sessionTries": unknown field)"},
                    ErrorCase{"InANestedObject", R"({"weapon":{"ammoPowr":2}})",
                              R"("weapon.ammoPowr": unknown field; did you mean "ammoPower"?)"},
                    ErrorCase{"InAPointee", R"({"spare":{"ammoAmout":3}})",
                              R"("spare.ammoAmout": unknown field; did you mean "ammoAmount"?)"},
                    ErrorCase{"InAListElement",
                              R"({"upgrades":{"values":[{"key":1,"value":1},{"key":2,"vaule":2}]}})",
                              R"("upgrades.values[1].vaule": unknown field; did you mean "value"?)"}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

TEST(JsonSerializerTest, WithoutAnErrorStringTheFailureIsLoggedAsAWarning) {
    // Has to exist before the read, so that the warning is raised while the capture is in place.
    Veltra::Testing::LogCapture log;
    SaveRecord record;

    EXPECT_FALSE(JsonSerializer::Read(Json::parse(R"({"level":"x"})"), record));

    EXPECT_TRUE(log.Contains(Veltra::LogType::Warning, "JsonSerializer: level: expected a number")) << log;
}

// --- hooks ---

std::vector<std::string>* gHooks = nullptr;

// Its hooks write through gHooks without a null check, so it can be written or read only while a
// JsonSerializerHookTest is alive. The name is left out of Fields(): it labels the recorded calls
// and never reaches the JSON.
struct Leaf {
    std::string name;
    int value = 0;
    // Stays -1 if AfterRead never ran; otherwise it holds what value was at that moment.
    int valueSeenAfterRead = -1;

    void BeforeWrite() {
        gHooks->push_back("before " + name);
        value += 100;  // what BeforeWrite prepares is what gets written
    }
    void AfterRead() {
        gHooks->push_back("after " + name);
        valueSeenAfterRead = value;
    }

    static constexpr auto Fields() { return std::tuple{Field{"value", &Leaf::value}}; }
};

// Fields() puts count between the two leaves, unlike the member order, so the written text shows
// that the tuple decides.
struct Branch {
    Leaf first{"first"};
    Leaf second{"second"};
    int count = 0;

    void BeforeWrite() { gHooks->push_back("before branch"); }
    // Puts count into the record to prove that the branch's own plain fields were already filled
    // when its hook ran.
    void AfterRead() { gHooks->push_back("after branch count " + std::to_string(count)); }

    static constexpr auto Fields() {
        return std::tuple{Field{"first", &Branch::first}, Field{"count", &Branch::count},
                          Field{"second", &Branch::second}};
    }
};

// GoogleTest builds a new fixture for each test, so the record starts empty. The destructor resets
// gHooks, so it does not keep pointing at a vector that is gone.
class JsonSerializerHookTest : public testing::Test {
protected:
    JsonSerializerHookTest() { gHooks = &hooks_; }
    ~JsonSerializerHookTest() override { gHooks = nullptr; }

    std::vector<std::string> hooks_;
};

// An object's hook runs before its members are visited, so the branch comes ahead of its leaves.
// Each leaf adds 100 to its 0 in the hook, and the 100 in the text proves that the field was read
// afterwards.
TEST_F(JsonSerializerHookTest, BeforeWriteRunsOnEachObjectJustBeforeItsFieldsAreWritten) {
    Branch branch;

    const Json json = JsonSerializer::Write(branch);

    EXPECT_THAT(hooks_, ElementsAre("before branch", "before first", "before second"));
    EXPECT_EQ(json.dump(), R"({"first":{"value":100},"count":0,"second":{"value":100}})");
}

// The order is the reverse of writing: a leaf's hook runs when that leaf is done, and the branch's
// comes last. The second leaf gets an empty object, so its hook still runs and sees the default 0.
TEST_F(JsonSerializerHookTest, AfterRunsOnEachObjectOnceItsOwnFieldsAreFilledInnerFirst) {
    Branch branch;

    ASSERT_TRUE(JsonSerializer::Read(Json::parse(R"({"first":{"value":1},"count":5,"second":{}})"), branch));

    EXPECT_THAT(hooks_, ElementsAre("after first", "after second", "after branch count 5"));
    EXPECT_EQ(branch.first.valueSeenAfterRead, 1);
    EXPECT_EQ(branch.second.valueSeenAfterRead, 0);
}

// Its hook throws on every read, whatever the value, to stand for an object that rejects what was
// loaded into it.
struct Throwing {
    int value = 0;
    void AfterRead() { throw std::invalid_argument("the key is already present"); }
    static constexpr auto Fields() { return std::tuple{Field{"value", &Throwing::value}}; }
};

struct HoldsThrowing {
    std::vector<Throwing> list;
    static constexpr auto Fields() { return std::tuple{Field{"list", &HoldsThrowing::list}}; }
};

// The exception does not leave Read: it becomes a false result, with its text placed after the
// path. The path list[0] names the object whose hook threw, not one of its fields.
TEST(JsonSerializerTest, AnExceptionOutOfAHookFailsTheReadNamingTheObjectsPath) {
    HoldsThrowing holder;
    std::string error;

    EXPECT_FALSE(JsonSerializer::Read(Json::parse(R"({"list":[{"value":1}]})"), holder, &error));

    EXPECT_EQ(error, "list[0]: the key is already present");
}

}  // namespace
