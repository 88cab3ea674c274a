// Reading an event file as it grows: whole lines only, damaged lines kept in place, and a
// file trimmed at its cap picked up after the last line read.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsEventReader.h"
#include "platform/system/Storage.h"
#include "support/TemporaryFolder.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The newline at the end is what makes the line complete for the reader; tests of unfinished lines
// add text without it.
std::string Event(const std::string& time, const std::string& name) {
    return R"({"time":")" + time + R"(","event":")" + name + R"(","parameters":{}})" + "\n";
}

class AnalyticsEventReaderTest : public ::testing::Test {
protected:
    // Starts from an empty list on each call, so the result is what this one read added. The time
    // is appended after " @" to let one comparison cover both members, which matters for damaged
    // lines, whose text shows no time.
    std::vector<std::string> ReadNew() {
        std::vector<AnalyticsEventReader::Line> lines;
        std::string error;
        EXPECT_TRUE(reader_.ReadNew(lines, error)) << error;
        std::vector<std::string> texts;
        for (const auto& line : lines) texts.push_back(line.text + " @" + line.time);
        return texts;
    }
    void Append(const std::string& text) { ASSERT_TRUE(Storage::AppendAllText(path_, text)); }

    Testing::TemporaryFolder folder_;
    // Members are initialized in the order they are declared, so the folder must come before the
    // path and the path before the reader.
    std::filesystem::path path_ = folder_ / "events.jsonl";
    AnalyticsEventReader reader_{"sdk", path_};
};

TEST_F(AnalyticsEventReaderTest, AMissingFileHasNoLinesYet) {
    EXPECT_FALSE(reader_.Exists());
    EXPECT_THAT(ReadNew(), IsEmpty());
}

TEST_F(AnalyticsEventReaderTest, GivesOnlyWholeLinesAndEachOnce) {
    // The second event is cut inside a key. It must be held back now and given once the next
    // append has supplied the rest and the newline.
    Append(Event("1", "a") + R"({"time":"2","ev)");
    EXPECT_THAT(ReadNew(), ElementsAre("1  sdk        a @1"));
    Append("ent\":\"b\",\"parameters\":{}}\n");
    EXPECT_THAT(ReadNew(), ElementsAre("2  sdk        b @2"));
    EXPECT_THAT(ReadNew(), IsEmpty());
}

TEST_F(AnalyticsEventReaderTest, ADamagedLineStaysInPlaceWithTheTimeBeforeIt) {
    // A damaged line takes the time of the last good line before it, so "garbage" gets 1 and "more
    // garbage" gets 3. Line numbers count from 1, which makes the first damaged line number 2.
    Append(Event("1", "a") + "garbage\n" + Event("3", "c") + "more garbage\n");
    EXPECT_THAT(ReadNew(), ElementsAre("1  sdk        a @1", "garbage @1", "3  sdk        c @3", "more garbage @3"));
    EXPECT_EQ(reader_.DamagedCount(), 2);
    EXPECT_EQ(reader_.FirstDamagedLine(), 2);
}

TEST_F(AnalyticsEventReaderTest, AnUnfinishedLastLineIsGivenWhenAskedFor) {
    Append(Event("1", "a") + "cut sho");
    ReadNew();
    std::vector<AnalyticsEventReader::Line> lines;
    // Asking for the remainder gives it even without a newline, and because it isn't an event it
    // counts as damaged.
    reader_.TakeUnfinished(lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "cut sho");
    EXPECT_EQ(reader_.DamagedCount(), 1);
}

TEST_F(AnalyticsEventReaderTest, AFileTrimmedAtItsCapIsPickedUpAfterTheLastLineRead) {
    Append(Event("1", "a") + Event("2", "b") + Event("3", "c"));
    ReadNew();
    // What a trim leaves: the newest line, then what came after it.
    ASSERT_TRUE(Storage::WriteAllText(path_, Event("3", "c") + Event("4", "d")));
    // The reader must find event 3 again in the rewritten file and go on after it, neither
    // repeating it nor missing event 4.
    EXPECT_THAT(ReadNew(), ElementsAre("4  sdk        d @4"));
}

TEST_F(AnalyticsEventReaderTest, AReplacedFileWithoutTheLastLineReadIsReadWhole) {
    Append(Event("1", "a") + Event("2", "b") + Event("3", "c"));
    ReadNew();
    ASSERT_TRUE(Storage::WriteAllText(path_, Event("9", "z")));
    // Event 3 is no longer there to resume from, so reading starts again at the first line.
    EXPECT_THAT(ReadNew(), ElementsAre("9  sdk        z @9"));
}

}  // namespace
}  // namespace Veltra
