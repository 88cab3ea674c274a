// The per-field description that the save file's per-field store will walk: names, persisted
// marks, type names and text forms.

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/SerializedObservableData.h"
#include "data/containers/SerializedDictionary.h"
#include "data/saveload/Field.h"
#include "data/saveload/FieldList.h"
#include "data/saveload/TextConverter.h"
#include "data/saveload/TypeName.h"

namespace {

// Its name in a description is set by the EnumName specialization below, so it can differ from the
// C++ name: Booster is listed as BoosterType.
enum class Booster { Unknown = 0, AddAmmo = 1 };

}  // namespace

// A specialization cannot be declared inside the unnamed namespace, so that namespace is closed
// here and opened again afterwards. It also has to stand before the first use that needs Booster's
// name.
template <>
struct General::SaveLoad::EnumName<Booster> {
    static constexpr std::string_view value = "BoosterType";
};

namespace {

using General::SaveLoad::Field;
using General::SaveLoad::ForEachField;
using General::SaveLoad::NotPersisted;
using General::SaveLoad::TextConverter;
using General::SaveLoad::TypeName;

// Mixes plain values, an enum, an observable wrapper and a field left out of saving, so one walk
// over it meets each of these kinds.
struct Levels {
    int currentLevel = 0;
    bool canVibrations = true;
    Booster lastBooster = Booster::Unknown;
    Ferrox::SerializedObservableData<float> progress;
    int sessionTryAmount = 0;

    // The tuple's order is the order ForEachField visits. The compiler does not check a name
    // against its member pointer, so a renamed member needs its text looked at by hand.
    static constexpr auto Fields() {
        return std::tuple{Field{"currentLevel", &Levels::currentLevel}, Field{"canVibrations", &Levels::canVibrations},
                          Field{"lastBooster", &Levels::lastBooster}, Field{"progress", &Levels::progress},
                          NotPersisted("sessionTryAmount", &Levels::sessionTryAmount)};
    }
};

TEST(FieldDescriptionTest, ListsEveryFieldOnceInDeclarationOrderWithItsMarkAndTypeName) {
    std::vector<std::string> rows;

    // The walk needs the type alone, no Levels object. The lambda is generic because each field
    // descriptor has its own type, which depends on the member it points to.
    ForEachField<Levels>([&rows](const auto& field) {
        rows.push_back(std::string(field.Name()) + " " + field.Type() + (field.Persisted() ? "" : " (not persisted)"));
    });

    EXPECT_THAT(
        rows, testing::ElementsAre("currentLevel int", "canVibrations bool", "lastBooster BoosterType",
                                   "progress SerializedObservableData<float>", "sessionTryAmount int (not persisted)"));
}

TEST(FieldDescriptionTest, FieldReachesItsMemberInAnObject) {
    Levels levels;
    // The descriptor can be a compile-time constant because it is tied to no object. Of(levels)
    // then yields the member itself, so the assignment changes levels and not a copy.
    constexpr auto field = Field{"currentLevel", &Levels::currentLevel};

    field.Of(levels) = 42;

    EXPECT_EQ(levels.currentLevel, 42);
}

// Container names are built from their element names: a vector of strings gives "list<string>",
// and the dictionary's name picks up "BoosterType" from the specialization above.
TEST(FieldDescriptionTest, TypeNamesOfTheValueKinds) {
    EXPECT_EQ(TypeName<int>::Get(), "int");
    EXPECT_EQ(TypeName<float>::Get(), "float");
    EXPECT_EQ(TypeName<double>::Get(), "double");
    EXPECT_EQ(TypeName<bool>::Get(), "bool");
    EXPECT_EQ(TypeName<std::string>::Get(), "string");
    EXPECT_EQ(TypeName<std::int64_t>::Get(), "int64");
    EXPECT_EQ(TypeName<std::uint8_t>::Get(), "uint8");
    EXPECT_EQ(TypeName<Booster>::Get(), "BoosterType");
    EXPECT_EQ(TypeName<std::vector<std::string>>::Get(), "list<string>");
    EXPECT_EQ((TypeName<General::SerializedDictionary<Booster, int>>::Get()), "SerializedDictionary<BoosterType,int>");
}

// --- text forms ---

class FloatTextTest : public testing::TestWithParam<float> {};

// Compares bits and not values, because -0.0f == 0.0f is true and a lost sign would go unnoticed.
// The start value -1.0f is not among the parameters, so a FromText that returned true without
// storing would fail.
TEST_P(FloatTextTest, ReadsBackTheSameFloat) {
    float read = -1.0f;

    ASSERT_TRUE(TextConverter<float>::FromText(TextConverter<float>::ToText(GetParam()), read));

    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(GetParam()));
}

// 0.1f and 1/3 have no exact binary form, 1e-38f lies below the smallest normal float, 3.4e38f is
// close to the largest, and denorm_min is the smallest positive one.
INSTANTIATE_TEST_SUITE_P(AwkwardFloats, FloatTextTest,
                         testing::Values(0.1f, 1e-38f, 3.4e38f, -0.0f, 1.0f / 3.0f,
                                         std::numeric_limits<float>::denorm_min()));

// Floats take the shortest text that reads back, "0.1" and not "0.100000001". Enums are written as
// their number, so renaming an enumerator keeps old texts readable but renumbering does not.
TEST(TextConverterTest, WritesTheUsualForms) {
    EXPECT_EQ(TextConverter<int>::ToText(-12), "-12");
    EXPECT_EQ(TextConverter<float>::ToText(0.1f), "0.1");
    EXPECT_EQ(TextConverter<bool>::ToText(true), "true");
    EXPECT_EQ(TextConverter<Booster>::ToText(Booster::AddAmmo), "1");
    EXPECT_EQ(TextConverter<std::string>::ToText("gold"), "gold");
}

// The integer is exactly the lowest int, so a parser that reads the digits first and negates
// afterwards would overflow. "True" with a capital is accepted although ToText writes "true".
TEST(TextConverterTest, ReadsValidTexts) {
    int number = 0;
    bool flag = false;
    Booster booster = Booster::Unknown;
    std::string text;

    EXPECT_TRUE(TextConverter<int>::FromText("-2147483648", number));
    EXPECT_EQ(number, std::numeric_limits<int>::min());
    EXPECT_TRUE(TextConverter<bool>::FromText("True", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(TextConverter<Booster>::FromText("1", booster));
    EXPECT_EQ(booster, Booster::AddAmmo);
    EXPECT_TRUE(TextConverter<std::string>::FromText("", text));
}

class IntTextRejectTest : public testing::TestWithParam<std::string> {};

// A failed conversion must leave the caller's value as it was, so 5 has to survive each text.
TEST_P(IntTextRejectTest, RejectsTheTextAndLeavesTheValue) {
    int number = 5;

    EXPECT_FALSE(TextConverter<int>::FromText(GetParam(), number));

    EXPECT_EQ(number, 5);
}

// "12abc" and "1.5" begin with a valid number, so the whole text must be used up. " 12" shows that
// leading blanks are not skipped, and 2147483648 is one more than the largest int.
INSTANTIATE_TEST_SUITE_P(BadTexts, IntTextRejectTest, testing::Values("", "abc", "12abc", " 12", "1.5", "2147483648"));

// The start values true and 2.0f differ from what a reset or a partial parse would leave: false,
// 0, or 1 from the front of "1.0f".
TEST(TextConverterTest, RejectsTextsThatAreNoBoolOrFloat) {
    bool flag = true;
    float value = 2.0f;

    EXPECT_FALSE(TextConverter<bool>::FromText("yes", flag));
    EXPECT_FALSE(TextConverter<bool>::FromText("", flag));
    EXPECT_FALSE(TextConverter<float>::FromText("1.0f", value));
    EXPECT_TRUE(flag);
    EXPECT_EQ(value, 2.0f);
}

}  // namespace
