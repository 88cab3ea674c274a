// Event file lines read back: what counts as an event, and the readable form.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsEventFile.h"
#include "platform/analytics/RecordedEvent.h"

namespace Veltra {
namespace {

struct ReadableCase {
    const char* name;
    const char* line;
    const char* readable;  // nullptr: not an event
};

class RecordedEventTest : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(RecordedEventTest, ReadsTheLineOrRefusesIt) {
    // A line that isn't an event gives an empty optional, whether the text isn't JSON at all or is
    // JSON of the wrong shape, so a reader can go on past it.
    const std::optional<RecordedEvent> event = RecordedEvent::Parse(GetParam().line);
    if (GetParam().readable == nullptr) {
        EXPECT_FALSE(event);
        return;
    }
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Readable("corvane"), GetParam().readable);
}

// The readable form replaces the T of a full timestamp with a space and drops the Z, but leaves a
// time such as "T" as it is. The source name fills a column of eleven characters, so "corvane" is
// followed by four spaces. Text values get quotes when they are empty or contain a space or an
// equals sign, which would otherwise blur where a value ends. An empty parameters object is
// accepted, a missing one is refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, RecordedEventTest,
    ::testing::Values(
        ReadableCase{"noParameters", R"({"time":"2026-12-30T05:17:05.123Z","event":"start","parameters":{}})",
                     "2026-12-30 05:17:05.123  corvane    start"},
        ReadableCase{"parametersInOrder",
                     R"({"time":"2026-12-30T05:17:05.123Z","event":"ads","parameters":{"z":"menu","a":2,"n":null}})",
                     "2026-12-30 05:17:05.123  corvane    ads  z=menu a=2 n=null"},
        ReadableCase{"textsThatNeedQuotes",
                     R"({"time":"T","event":"e","parameters":{"s":"two words","e":"","q":"a=b"}})",
                     R"(T  corvane    e  s="two words" e="" q="a=b")"},
        ReadableCase{"notJson", R"({"time":"T","event":"e","para)", nullptr},
        ReadableCase{"notAnObject", "[1,2]", nullptr},
        ReadableCase{"eventNotText", R"({"time":"T","event":3,"parameters":{}})", nullptr},
        ReadableCase{"parametersMissing", R"({"time":"T","event":"e"})", nullptr},
        ReadableCase{"empty", "", nullptr}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RecordedEventRoundTripTest, ReadsWhatTheEventFileWrites) {
    // Uses the writer's own output instead of a literal line, so a change to the format on one
    // side alone shows up here.
    const std::string line = AnalyticsEventFile::FormatLine("T", "ads", {{"k", std::string("v")}, {"n", 1.5}});
    const std::optional<RecordedEvent> event = RecordedEvent::Parse(line);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->eventName, "ads");
    EXPECT_EQ(event->parameters.dump(), R"({"k":"v","n":1.5})");
}

}  // namespace
}  // namespace Veltra
