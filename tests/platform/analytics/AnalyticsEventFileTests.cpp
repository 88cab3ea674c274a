// The analytics event file: the JSON line of an event, appending, and the size cap.

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsEventFile.h"
#include "platform/system/Storage.h"
#include "support/TemporaryFolder.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

struct LineCase {
    const char* name;
    AnalyticsParameters parameters;
    const char* line;
};

class EventLineTest : public ::testing::TestWithParam<LineCase> {};

// Time and event name are fixed, so a row differs from the others only in its parameters.
TEST_P(EventLineTest, KeepsTheParametersInOrderWithTheirKinds) {
    EXPECT_EQ(AnalyticsEventFile::FormatLine("T", "ev", GetParam().parameters), GetParam().line);
}

// Parameters stay in the order given: zeta comes before alpha although sorting would swap them. A
// missing value is written as null rather than left out. The lone byte FF isn't valid UTF-8 and
// becomes the replacement character U+FFFD, whose bytes are EF BF BD; that expected line is an
// ordinary literal because a raw one wouldn't interpret the escapes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EventLineTest,
    ::testing::Values(
        LineCase{"none", {}, R"({"time":"T","event":"ev","parameters":{}})"},
        LineCase{"orderNotSorted",
                 {{"zeta", std::string("z")}, {"alpha", std::int64_t{3}}},
                 R"({"time":"T","event":"ev","parameters":{"zeta":"z","alpha":3}})"},
        LineCase{"everyKind",
                 {{"missing", std::monostate{}}, {"flag", true}, {"ratio", 0.5}, {"text", std::string("a\"b")}},
                 R"({"time":"T","event":"ev","parameters":{"missing":null,"flag":true,"ratio":0.5,"text":"a\"b"}})"},
        LineCase{"brokenUtf8IsReplacedNotThrown",
                 {{"text", std::string("\xff")}},
                 "{\"time\":\"T\",\"event\":\"ev\",\"parameters\":{\"text\":\"\xEF\xBF\xBD\"}}"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(AnalyticsEventFileTest, TheTimeIsUtcWithMilliseconds) {
    // The expression has to match the whole text, so anything before the year or after the Z
    // fails. The tens digit of the seconds may be 6 to allow for a leap second.
    EXPECT_THAT(AnalyticsEventFile::CurrentTime(),
                MatchesRegex(R"(20[0-9][0-9]-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\.[0-9]{3}Z)"));
}

TEST(AnalyticsEventFileTest, TheTimeIsUtcWhateverTheLocalZone) {
    const char* oldZone = std::getenv("TZ");
    // Copied because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string kept = oldZone ? oldZone : "";
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    // Tokyo is nine hours ahead of UTC, so a local time recorded here by mistake would be off by
    // 32400 seconds, far outside the tolerance below.
    const std::string recorded = AnalyticsEventFile::CurrentTime();
    const std::time_t now = std::time(nullptr);
    // Put back before the first assertion that can leave the test, so that a failure doesn't pass
    // the Tokyo zone on to later tests. A variable that was unset is removed again instead of
    // being set to an empty text.
    oldZone ? ::setenv("TZ", kept.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
    std::tm parts{};
    ASSERT_NE(::strptime(recorded.c_str(), "%Y-%m-%dT%H:%M:%S", &parts), nullptr) << recorded;
    // The recorded text is taken as UTC, without its milliseconds. The few seconds of tolerance
    // cover that loss and the time between the two clock readings.
    EXPECT_LE(std::abs(static_cast<double>(::timegm(&parts) - now)), 5.0) << recorded;
}

TEST(AnalyticsEventFileTest, AppendsOneLinePerEventAndKeepsWhatWasThere) {
    Testing::TemporaryFolder folder;
    const auto path = folder / "events.jsonl";
    ASSERT_TRUE(Storage::WriteAllText(path, "earlier\n"));
    AnalyticsEventFile file(path);
    ASSERT_TRUE(file.Append("first", {{"n", std::int64_t{1}}}));
    ASSERT_TRUE(file.Append("second", {}));

    const auto lines = Storage::ReadAllLines(path);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[0], "earlier");
    EXPECT_EQ(nlohmann::json::parse((*lines)[1])["event"], "first");
    EXPECT_EQ(nlohmann::json::parse((*lines)[1])["parameters"]["n"], 1);
    EXPECT_EQ(nlohmann::json::parse((*lines)[2])["event"], "second");
}

// Events named by a number so that the kept ones can be told apart.
std::vector<int> EventNumbers(const std::filesystem::path& path) {
    std::vector<int> numbers;
    for (const std::string& line : Storage::ReadAllLines(path).value_or(std::vector<std::string>{}))
        numbers.push_back(std::stoi(nlohmann::json::parse(line)["event"].get<std::string>()));
    return numbers;
}

TEST(AnalyticsEventFileTest, AtTheCapTheOldestLinesGoUntilHalfTheCapIsUsed) {
    Testing::TemporaryFolder folder;
    const auto path = folder / "events.jsonl";
    // The extra byte is the newline. The time has a fixed width and the names used are 10 to 20,
    // all with two digits, so every line has this same size and the cap can be stated in lines.
    const std::size_t lineBytes = AnalyticsEventFile::FormatLine(AnalyticsEventFile::CurrentTime(), "00", {}).size() + 1;
    AnalyticsEventFile file(path, lineBytes * 10);
    for (int i = 10; i < 20; ++i) ASSERT_TRUE(file.Append(std::to_string(i), {}));
    // Ten lines fill the cap exactly, and that alone must not cause a trim.
    EXPECT_THAT(EventNumbers(path), ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19));

    ASSERT_TRUE(file.Append("20", {}));
    // Four old lines and the new one fill half of the cap.
    EXPECT_THAT(EventNumbers(path), ElementsAre(16, 17, 18, 19, 20));
    // The trim must leave no helper file beside the event file.
    EXPECT_THAT(folder.EntryNames(), ElementsAre("events.jsonl"));
}

TEST(AnalyticsEventFileTest, TheCapHoldsOverALongRun) {
    Testing::TemporaryFolder folder;
    const auto path = folder / "events.jsonl";
    AnalyticsEventFile file(path, 4096);
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(file.Append(std::to_string(i), {{"index", std::int64_t{i}}}));
    EXPECT_LE(std::filesystem::file_size(path), 4096u);
    const std::vector<int> kept = EventNumbers(path);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), 1999);
    // Consecutive numbers up to the last event show that trimming takes lines from the front and
    // leaves no gap among those kept.
    for (std::size_t i = 1; i < kept.size(); ++i) EXPECT_EQ(kept[i], kept[i - 1] + 1);
}

TEST(AnalyticsEventFileTest, LinesFromEightThreadsAreAllWholeUnderTheCap) {
    Testing::TemporaryFolder folder;
    const auto path = folder / "events.jsonl";
    AnalyticsEventFile file(path, 8192);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&file, t] {
            // The 800 lines hold at least 40 bytes each, over 32000 in total against a cap of
            // 8192, so trims must happen while other threads are appending. Which lines survive
            // depends on timing, so the test checks that they are whole and not which ones they
            // are.
            for (int i = 0; i < 100; ++i) file.Append(std::to_string(t * 1000 + i), {{"text", std::string(40, 'x')}});
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_LE(std::filesystem::file_size(path), 8192u);
    const auto lines = Storage::ReadAllLines(path);
    ASSERT_TRUE(lines);
    ASSERT_FALSE(lines->empty());
    for (const std::string& line : *lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

TEST(AnalyticsEventFileTest, ALineLargerThanTheCapIsStillWritten) {
    Testing::TemporaryFolder folder;
    const auto path = folder / "events.jsonl";
    // The cap is smaller than any line, so it can't be kept: the second append drops the first
    // line and still writes its own, leaving one line that exceeds the cap.
    AnalyticsEventFile file(path, 16);
    ASSERT_TRUE(file.Append("1", {}));
    ASSERT_TRUE(file.Append("2", {}));
    EXPECT_THAT(EventNumbers(path), ElementsAre(2));
}

}  // namespace
}  // namespace Veltra
