/*
 * Tests turning configuration text into a list of pool entries and back, and looking entries up by
 * type. FromText reports trouble through the log, so the tests that care about warnings start a
 * capture before calling it and then check the list and the log together. Text that can't be used
 * gives an empty list and one warning, whereas a start number outside its range keeps the entry
 * with a corrected number and one warning. One test reads the shipped resource and therefore
 * depends on the content of that asset too.
 */
#include "framework/pool/PooledObjectsInfo.h"

#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/pool/ObjectPooler.h"
#include "framework/pool/PoolTestSupport.h"
#include "platform/system/Resources.h"
#include "support/LogCapture.h"

namespace ObjectPool {
namespace {

using Veltra::LogType;
using Veltra::Testing::LogCapture;

TEST(PooledObjectsInfoTest, ReadsTheFileForm) {
    LogCapture log;

    // The second entry gives its type as the number 3 and leaves out isDontDestroyOnload. It must
    // read as MinigunBullet01 with the flag false, and the empty log at the end shows that neither
    // choice draws a warning.
    const PooledObjectsInfo info = PooledObjectsInfo::FromText(
        R"({"list": [{"type": "DamageSignalBox", "template": "DamageSignalBox", "startNumber": 30,
                      "isDontDestroyOnload": true},
                     {"type": 3, "template": "Minigun Bullet", "startNumber": 100}]})",
        "test");

    ASSERT_EQ(info.list.size(), 2u);
    EXPECT_EQ(info.list[0].type, PooledObjectType::DamageSignalBox);
    EXPECT_EQ(info.list[0].templateName, "DamageSignalBox");
    EXPECT_EQ(info.list[0].startNumber, 30);
    EXPECT_TRUE(info.list[0].isDontDestroyOnload);
    EXPECT_EQ(info.list[1].type, PooledObjectType::MinigunBullet01);
    EXPECT_EQ(info.list[1].templateName, "Minigun Bullet");
    EXPECT_FALSE(info.list[1].isDontDestroyOnload);
    EXPECT_TRUE(log.Empty()) << log;
}

TEST(PooledObjectsInfoTest, WritesTypesByNameAndReadsBackTheSame) {
    PooledObjectsInfo written;
    written.list = {Testing::Entry(PooledObjectType::Money, "Coin", 12, true),
                    Testing::Entry(PooledObjectType::CannonSleeve02, "Sleeve", 0)};

    const std::string text = written.ToText();

    // The exact text is compared, so the order of the keys and the compact form without spaces are
    // part of what is fixed here. The second entry was made without the flag argument, yet the
    // flag is still written out as false.
    EXPECT_EQ(text, R"({"list":[{"type":"Money","template":"Coin","startNumber":12,"isDontDestroyOnload":true},)"
                    R"({"type":"CannonSleeve02","template":"Sleeve","startNumber":0,"isDontDestroyOnload":false}]})");
    const PooledObjectsInfo read = PooledObjectsInfo::FromText(text, "round trip");
    ASSERT_EQ(read.list.size(), 2u);
    EXPECT_EQ(read.list[1].type, PooledObjectType::CannonSleeve02);
    EXPECT_EQ(read.list[1].templateName, "Sleeve");
}

TEST(PooledObjectsInfoTest, IsEmptyWhenCreated) { EXPECT_TRUE(PooledObjectsInfo{}.list.empty()); }

// Two entries share the type Money, and the lookup must stop at the earlier one, "First". A type
// without an entry gives a null pointer, so callers have to check the result before using it.
TEST(PooledObjectsInfoTest, GetInfoGivesTheFirstEntryOfTheTypeOrNothing) {
    PooledObjectsInfo info;
    info.list = {Testing::Entry(PooledObjectType::Money, "First", 1),
                 Testing::Entry(PooledObjectType::MoneyIncomeText, "Text", 1),
                 Testing::Entry(PooledObjectType::Money, "Second", 2)};

    ASSERT_NE(info.GetInfo(PooledObjectType::Money), nullptr);
    EXPECT_EQ(info.GetInfo(PooledObjectType::Money)->templateName, "First");
    EXPECT_EQ(info.GetInfo(PooledObjectType::MoneyIncomeText)->templateName, "Text");
    EXPECT_EQ(info.GetInfo(PooledObjectType::RocketBullet01), nullptr);
}

TEST(PooledObjectsInfoTest, TheShippedResourceHasTheDamageSignalBoxEntry) {
    const Testing::AssetsFolderVariable repositoryAssets(nullptr);
    LogCapture log;

    const std::optional<std::string> text = Veltra::Resources::LoadText(ObjectPooler::ConfigurationResourcePath);
    // The captured log goes into the failure message, so that a load that fails can be understood
    // from the test output.
    ASSERT_TRUE(text) << log;
    const PooledObjectsInfo info = PooledObjectsInfo::FromText(*text, ObjectPooler::ConfigurationResourcePath);

    const ObjectInfo* box = info.GetInfo(PooledObjectType::DamageSignalBox);
    ASSERT_NE(box, nullptr) << log;
    EXPECT_EQ(box->templateName, "DamageSignalBox");
    // These values repeat what the asset says; editing this entry in the shipped file means
    // editing them here as well.
    EXPECT_EQ(box->startNumber, 48);
    EXPECT_TRUE(box->isDontDestroyOnload);
    EXPECT_TRUE(log.Empty()) << log;
}

struct BrokenCase {
    const char* name;
    const char* text;
    // A part of the one warning; the warning also names the file.
    const char* says;
};

class BrokenPooledObjectsInfoTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPooledObjectsInfoTest, GivesOneWarningNamingTheFile) {
    LogCapture log;

    const PooledObjectsInfo info = PooledObjectsInfo::FromText(GetParam().text, "ObjectPooler/Broken");

    EXPECT_TRUE(info.list.empty());
    // Stops the test unless there is exactly one line, because the checks after it index the
    // first.
    ASSERT_EQ(log.Size(), 1u) << log;
    EXPECT_EQ(log.Lines()[0].type, LogType::Warning) << log;
    // The name is the second argument of FromText, expected in quotes, and it lets a reader of the
    // log find the file at fault.
    EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr("\"ObjectPooler/Broken\"")) << log;
    EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr(GetParam().says)) << log;
}

// The two number rows fail for different reasons. 1e999 is beyond what a double can hold, so the
// parse reports an overflow. 4294967296 is a valid JSON number but equals 2 to the power 32, one
// more than 32 bits can hold; cut to its low 32 bits it would quietly become 0, so it must be
// refused instead.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPooledObjectsInfoTest,
    testing::Values(
        BrokenCase{"Truncated", R"({"list": [{"type": "Money", "templ)", "is not JSON"},
        BrokenCase{"NumberTooLargeForJson",
                   R"({"list": [{"type": "Money", "template": "Coin", "startNumber": 1e999}]})", "number overflow"},
        BrokenCase{"ListOfTheWrongType", R"({"list": {"type": "Money", "template": "Coin"}})", "has no \"list\" array"},
        BrokenCase{"TemplateMissing", R"({"list": [{"type": "Money", "startNumber": 3}]})", "names no template"},
        BrokenCase{"StartNumberBeyond32Bits",
                   R"({"list": [{"type": "Money", "template": "Coin", "startNumber": 4294967296}]})",
                   "value out of range"},
        BrokenCase{"EmptyList", R"({"list": []})", "the list is empty"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct StartCase {
    const char* name;
    // Kept as text because it is spliced into the JSON unquoted, where it becomes a number.
    const char* startNumber;
    int read;
};

class PooledObjectsStartNumberTest : public testing::TestWithParam<StartCase> {};

// A start number that fits an int but lies outside the permitted range doesn't cost the entry: -5
// is raised to 0 and 1000000 is lowered to the maximum. This differs from a number too large for
// 32 bits, which empties the list.
TEST_P(PooledObjectsStartNumberTest, IsHeldToItsRangeWithOneWarning) {
    LogCapture log;

    const PooledObjectsInfo info =
        PooledObjectsInfo::FromText(std::string(R"({"list": [{"type": "Money", "template": "Coin", "startNumber": )") +
                                        GetParam().startNumber + "}]}",
                                    "test");

    ASSERT_EQ(info.list.size(), 1u);
    EXPECT_EQ(info.list[0].startNumber, GetParam().read);
    EXPECT_EQ(log.Size(), 1u) << log;
}

// The upper row takes its expected value from the class, so the limit can change without an edit
// here as long as it stays below a million; from a million upwards the input would need no
// correction and give no warning.
INSTANTIATE_TEST_SUITE_P(Sizes, PooledObjectsStartNumberTest,
                         testing::Values(StartCase{"Negative", "-5", 0},
                                         StartCase{"AMillion", "1000000", PooledObjectsInfo::MaxStartNumber}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace ObjectPool
