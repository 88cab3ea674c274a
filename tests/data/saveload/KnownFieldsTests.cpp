// Finding the member a reader does not know, and the known name it most likely misspells.

#include "data/saveload/KnownFields.h"

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using General::SaveLoad::KnownFields;
using Json = nlohmann::ordered_json;

// The tests cover the steps of explaining a misspelt member: Distance counts the edits between two
// names, Nearest picks a known name within a limit or none, and FirstUnknown finds the member and
// gives its path and message. Apart from the Distance test, they share this list of known names.
// It holds both "position" and "positions", so a slip can be near two names at once.
constexpr std::string_view LevelNames[] = {"name", "defaultCubeHealth", "holes", "cubeCost", "position", "positions"};

struct NearestCase {
    const char* name;
    const char* written;
    // Empty when no known name is near enough to suggest.
    std::optional<std::string> suggestion;
};

class NearestNameTest : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestNameTest, SuggestsAKnownNameOnlyWhenItIsASlipAway) {
    EXPECT_EQ(KnownFields::Nearest(GetParam().written, LevelNames), GetParam().suggestion);
}

// Swapped letters cost two edits: "nmae" becomes "name" by two substitutions, just within max(2, 4
// / 3) = 2. "positins" is one insertion from "positions" but two edits from "position", so the
// longer name wins.
INSTANTIATE_TEST_SUITE_P(Names, NearestNameTest,
                         testing::Values(NearestCase{"OneLetterLeftOut", "defaultCubeHelth", "defaultCubeHealth"},
                                         NearestCase{"TwoLettersSwapped", "postiion", "position"},
                                         NearestCase{"CaseIgnored", "DEFAULTCUBEHEALTH", "defaultCubeHealth"},
                                         NearestCase{"ShortNameTwoEditsAway", "nmae", "name"},
                                         // Four edits from "cubeCost", in a seven-letter name: more than max(2, 7 / 3).
                                         NearestCase{"TooFarForAShortName", "cubeXYZ", std::nullopt},
                                         NearestCase{"AnotherWordAltogether", "colour", std::nullopt},
                                         NearestCase{"TheCloserOfTwoWins", "positins", "positions"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(KnownFieldsTest, TheDistanceCountsInsertionsDeletionsAndSubstitutions) {
    // k becomes s, e becomes i, and g is added at the end.
    EXPECT_EQ(KnownFields::Distance("kitten", "sitting"), 3u);
    EXPECT_EQ(KnownFields::Distance("", "abc"), 3u);
    // Letter case costs nothing, which is why a name in capitals still finds its match.
    EXPECT_EQ(KnownFields::Distance("Holes", "holes"), 0u);
}

TEST(KnownFieldsTest, TheFirstUnknownMemberInFileOrderIsGivenWithItsPath) {
    // "position" is known and passes, "postion" is the first stranger, and "sise" after it goes
    // unreported. ordered_json keeps the members in file order.
    const Json hole = Json::parse(R"({"position": {}, "postion": {}, "sise": {}})");

    const auto unknown = KnownFields::FirstUnknown(hole, LevelNames, "holes[0]");

    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->path, "holes[0].postion");
    EXPECT_EQ(unknown->Message(), R"("holes[0].postion": unknown field; did you mean "position"?)");
}

TEST(KnownFieldsTest, WithNothingCloseTheMessageSuggestsNothing) {
    // No parent path is passed, so the message names the member alone, without a leading dot.
    const auto unknown = KnownFields::FirstUnknown(Json::parse(R"({"background": 1})"), LevelNames);

    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->Message(), R"("background": unknown field)");
}

TEST(KnownFieldsTest, AnObjectOfKnownMembersAndAValueThatIsNoObjectPass) {
    EXPECT_FALSE(KnownFields::FirstUnknown(Json::parse(R"({"name": "Cat", "holes": []})"), LevelNames));
    // An array has no member names to check, so it gives no result rather than an error.
    EXPECT_FALSE(KnownFields::FirstUnknown(Json::parse("[1, 2]"), LevelNames));
}

}  // namespace
