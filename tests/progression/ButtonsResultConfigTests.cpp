// The reward file: what the shipped one offers on each result screen, and one clear error,
// naming the file and the entry, for each way a file can be broken.

#include <string>

#include <gtest/gtest.h>

#include "progression/BrokenConfig.h"
#include "progression/ButtonsResultConfig.h"
#include "support/LogCapture.h"

namespace Ferrox {
namespace {

using Testing::BrokenConfigCase;
using Testing::ExpectRefusedWithOneError;

// Loads the shipped reward file and checks that it gives both result screens a simple reward
// without a word in the log, then breaks a small good file in one place per case and checks how it
// is refused. Each broken case goes through ExpectRefusedWithOneError, which makes the edit,
// parses the text and compares the single logged error. The messages are matched word for word, so
// rewording an error in the loader means changing its case here.
TEST(ButtonsResultConfigTest, TheShippedFileOffersASimpleRewardOnBothResultScreens) {
    // Made before the load, as it has to be listening when the loader would log.
    Veltra::Testing::LogCapture log;
    const ButtonsResultConfig config = ButtonsResultConfig::Load();
    EXPECT_TRUE(log.Empty()) << log;
    for (const GameState screen : {GameState::WinResult, GameState::LoseResult}) {
        const auto ranks = config.AvailableRewardedTypes(screen);
        // Stops the test when the rank is missing, so that Get below is asked only for a rank that
        // exists.
        ASSERT_TRUE(ranks.ContainsKey(RewardedRank::Simple)) << static_cast<int>(screen);
        EXPECT_FALSE(ranks.Get(RewardedRank::Simple).empty());
    }
    // Fixes the shipped file's own value: changing the delay there means changing it here.
    EXPECT_FLOAT_EQ(config.NoThanksAppearanceDelay(), 1.0f);
}

// The cases find their snippets in this text by exact match, spaces included, and change the first
// one found. Reformatting it can leave a case with nothing to replace, which fails that case
// before anything is parsed.
constexpr const char* Good = R"({"specialRewardChanceByPercents": [{"percent": 0.3, "chance": 0.2}],
    "rewardIndexChances": [{"index": 0, "chance": 0.5}, {"index": 1, "chance": 0.5}],
    "availableRewardedTypes": {"WinResult": {"Simple": ["RewardMultiplierX3", "RewardMultiplierX5"]},
                               "LoseResult": {"Simple": ["FillTheClip"]}}})";

class BrokenButtonsResultConfigTest : public testing::TestWithParam<BrokenConfigCase> {};

// The loader's name and the consequence are the same for all cases; only the part between them
// comes from the case.
TEST_P(BrokenButtonsResultConfigTest, IsRefusedWithOneErrorNamingTheFileAndEntry) {
    ExpectRefusedWithOneError<ButtonsResultConfig>(Good, GetParam(), "ButtonsResultConfig",
                                                   "the result screens offer no reward.");
}

// All cases but the last edit one snippet; the last has nothing to find, so its replacement is the
// whole file. ChanceTableLongerThanAList adds a third chance to a list of two kinds, and
// IndexOutsideTheList asks for kind 4 of 2. In IndexBeyond32Bits the number is 2^32 + 1, which
// would turn into the valid index 1 if cut to 32 bits, so it must be refused before any narrowing.
// Likewise, 1e300 is far beyond what a float can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenButtonsResultConfigTest,
    testing::Values(
        BrokenConfigCase{"NotJson", "{\"special", "[\"special", "the text is no JSON object"},
        BrokenConfigCase{
            "ChanceTableLongerThanAList", "{\"index\": 1, \"chance\": 0.5}",
            "{\"index\": 1, \"chance\": 0.5}, {\"index\": 0, \"chance\": 0.1}",
            "availableRewardedTypes/WinResult/Simple: rewardIndexChances has 3 entries for a list of 2 kinds"},
        BrokenConfigCase{
            "IndexOutsideTheList", "{\"index\": 1,", "{\"index\": 4,",
            "rewardIndexChances[1]: index 4 is outside the 2 kinds of availableRewardedTypes/WinResult/Simple"},
        BrokenConfigCase{"RankWithNoKinds", "\"Simple\": [\"FillTheClip\"]", "\"Simple\": []",
                         "availableRewardedTypes/LoseResult/Simple: the rank lists no reward kind"},
        BrokenConfigCase{"NoSimpleRank", "{\"Simple\": [\"FillTheClip\"]}", "{\"Special\": [\"FillTheClip\"]}",
                         "availableRewardedTypes/LoseResult: the Simple rank is missing"},
        BrokenConfigCase{"UnknownKind", "\"FillTheClip\"", "\"FreeMecha\"",
                         "availableRewardedTypes/LoseResult/Simple: \"FreeMecha\" is no reward (RewardMultiplierX3, "
                         "RewardMultiplierX5, FillTheClip)"},
        BrokenConfigCase{"UnknownRank", "{\"Simple\": [\"FillTheClip\"]}",
                         "{\"Simple\": [\"FillTheClip\"], \"Rare\": []}",
                         "availableRewardedTypes/LoseResult/Rare: no rank (Simple, Special)"},
        BrokenConfigCase{"UnknownScreen", "\"LoseResult\"", "\"MainMenu\"",
                         "availableRewardedTypes/MainMenu: no result screen (WinResult, LoseResult)"},
        BrokenConfigCase{"ChanceAboveOne", "\"chance\": 0.2", "\"chance\": 20",
                         "specialRewardChanceByPercents[0]: \"chance\" is 20, not between 0 and 1"},
        BrokenConfigCase{"IndexBeyond32Bits", "{\"index\": 1,", "{\"index\": 4294967297,",
                         "rewardIndexChances[1]: \"index\" is missing or no whole number"},
        BrokenConfigCase{"DelayTooLargeForAFloat", "\"rewardIndexChances\"",
                         "\"noThanksAppearanceDelay\": 1e300, \"rewardIndexChances\"",
                         "noThanksAppearanceDelay: the time is no number of seconds from 0 to 10"},
        // The decline button would not come in a player's lifetime.
        BrokenConfigCase{"DelayOfACentury", "\"rewardIndexChances\"",
                         "\"noThanksAppearanceDelay\": 4294967297, \"rewardIndexChances\"",
                         "noThanksAppearanceDelay: the time is no number of seconds from 0 to 10"},
        BrokenConfigCase{"NegativeFadeTime", "\"rewardIndexChances\"",
                         "\"noThanksAppearanceTime\": -5, \"rewardIndexChances\"",
                         "noThanksAppearanceTime: the time is no number of seconds from 0 to 10"},
        BrokenConfigCase{"NoIndexTable", "", R"({"specialRewardChanceByPercents": [],
                   "availableRewardedTypes": {"WinResult": {"Simple": ["RewardMultiplierX3"]}}})",
                   "rewardIndexChances: the list is missing"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox
