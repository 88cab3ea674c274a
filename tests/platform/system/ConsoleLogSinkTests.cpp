/*
 * Checks how log lines become console text, first through the formatter alone and then through a
 * live sink. A sink picks up what is sent to Log from its construction until its destruction,
 * drops types below its minimum, and shows a repeated warning once. The count of the repeats is
 * written only when the sink goes away, so several tests end it in an inner scope before reading.
 * The sink writes to a stream owned by the fixture, which outlives the sinks made in the test
 * bodies.
 */
#include "platform/system/ConsoleLogSink.h"

#include <cstdio>
#include <memory>
#include <string>

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace Veltra {
namespace {

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
struct FormatCase {
    const char* name;
    LogMessage line;
    const char* expected;
};

class ConsoleLogSinkFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ConsoleLogSinkFormatTest, WritesTheTypeNameTheMessageAndTheStackTraceLines) {
    EXPECT_EQ(ConsoleLogSink::Format(GetParam().line), GetParam().expected);
}

// A line break is added after the stack trace only where it lacks one, so a trace that ends in one
// gives no blank line. An empty message still gets its own line, with the space after the colon.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleLogSinkFormatTest,
    testing::Values(
        FormatCase{"Plain", {LogType::Warning, "low fuel", ""}, "Warning: low fuel\n"},
        FormatCase{"StackTrace", {LogType::Error, "boom", "at A()\nat B()"}, "Error: boom\nat A()\nat B()\n"},
        FormatCase{"StackTraceEndingInLineBreak", {LogType::Exception, "bad", "at A()\n"}, "Exception: bad\nat A()\n"},
        FormatCase{"EmptyMessage", {LogType::Log, "", ""}, "Log: \n"}),
    [](const auto& test) { return std::string(test.param.name); });

// The sink writing into a temporary file instead of stderr, to read back what it wrote.
class ConsoleLogSinkTest : public testing::Test {
protected:
    std::string Written() {
        // The flush pushes out what the sink left in the buffer before the stream goes back to its
        // start. Reading on to the end leaves the position there, so later lines are added after
        // the old ones and Written can be called again.
        std::fflush(stream_.get());
        std::rewind(stream_.get());
        std::string text;
        // c is an int so that EOF stays distinct from every byte value.
        for (int c = std::fgetc(stream_.get()); c != EOF; c = std::fgetc(stream_.get())) {
            text.push_back(static_cast<char>(c));
        }
        return text;
    }

    // The temporary file is removed when it is closed, which the deleter does at the end of each
    // test.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_{std::tmpfile(), &std::fclose};
};

TEST_F(ConsoleLogSinkTest, WritesEveryLineWhileItExists) {
    {
        ConsoleLogSink sink(LogType::Log, stream_.get());
        Log::Info("one");
        Log::Error("two");
    }
    // The sink is gone by now, so this line must not reach the stream.
    Log::Info("after");
    EXPECT_EQ(Written(), "Log: one\nError: two\n");
}

TEST_F(ConsoleLogSinkTest, LeavesOutLinesBelowTheMinimumType) {
    ConsoleLogSink sink(LogType::Warning, stream_.get());
    Log::Info("chatter");
    Log::Warning("careful");
    // The minimum is a threshold, not an exact match: an assert ranks above a warning and passes.
    Log::Assert("broken");
    EXPECT_EQ(Written(), "Warning: careful\nAssert: broken\n");
}

TEST_F(ConsoleLogSinkTest, ANewMinimumTypeAppliesToTheNextLine) {
    ConsoleLogSink sink(LogType::Log, stream_.get());
    // The change works on a living sink; the warning that follows would have been shown under the
    // old minimum.
    sink.SetMinimumType(LogType::Error);
    Log::Warning("quiet now");
    Log::Error("loud");
    EXPECT_EQ(Written(), "Error: loud\n");
}

// Lines written while a sink lives, what it wrote then, and what it added when it went away.
struct RepeatCase {
    const char* name;
    // Only the type and the message of each line are sent; the stack trace field is not used here.
    std::vector<LogMessage> lines;
    const char* whileAlive;
    const char* atTheEnd;
};

class ConsoleLogSinkRepeatTest : public ConsoleLogSinkTest, public testing::WithParamInterface<RepeatCase> {};

TEST_P(ConsoleLogSinkRepeatTest, ShowsARepeatedWarningOnceAndCountsTheRestAtTheEnd) {
    Testing::LogCapture everyLine;
    std::string alive;
    {
        ConsoleLogSink sink(LogType::Log, stream_.get());
        for (const LogMessage& line : GetParam().lines) Log::Write(line.type, line.message);
        // Read while the sink is alive, because its destructor adds the summary and the two could
        // not be told apart afterwards.
        alive = Written();
    }
    EXPECT_EQ(alive, GetParam().whileAlive);
    // The whole file is compared again, so the summary must come after the earlier text and leave
    // it unchanged.
    EXPECT_EQ(Written(), std::string(GetParam().whileAlive) + GetParam().atTheEnd);
    // The sink holds repeats back only from its own output; the capture, which was made first,
    // still receives them.
    EXPECT_EQ(everyLine.Size(), GetParam().lines.size()) << "other handlers see every line";
}

// Repeats need not be neighbours, and the summary leaves out the showing itself: three equal
// warnings give "2 more times". Summaries come in the order the warnings first appeared. Errors,
// exceptions and plain lines are shown each time, and an error with the same text as a warning
// does not add to that warning's count.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleLogSinkRepeatTest,
    testing::Values(RepeatCase{"NothingRepeated",
                               {{LogType::Warning, "a", ""}, {LogType::Warning, "b", ""}},
                               "Warning: a\nWarning: b\n",
                               ""},
                    RepeatCase{"ARepeatedWarning",
                               {{LogType::Warning, "Is not mobile platform.", ""},
                                {LogType::Warning, "Is not mobile platform.", ""},
                                {LogType::Warning, "Is not mobile platform.", ""}},
                               "Warning: Is not mobile platform.\n",
                               "Warning: \"Is not mobile platform.\" was repeated 2 more times; shown once above.\n"},
                    RepeatCase{"DistinctWarningsBetweenRepeats",
                               {{LogType::Warning, "a", ""},
                                {LogType::Warning, "b", ""},
                                {LogType::Warning, "a", ""},
                                {LogType::Warning, "c", ""},
                                {LogType::Warning, "b", ""},
                                {LogType::Warning, "b", ""}},
                               "Warning: a\nWarning: b\nWarning: c\n",
                               "Warning: \"a\" was repeated 1 more time; shown once above.\n"
                               "Warning: \"b\" was repeated 2 more times; shown once above.\n"},
                    RepeatCase{"ErrorsAndInformationAlwaysShow",
                               {{LogType::Error, "x", ""},
                                {LogType::Error, "x", ""},
                                {LogType::Log, "i", ""},
                                {LogType::Log, "i", ""},
                                {LogType::Exception, "e", ""},
                                {LogType::Exception, "e", ""}},
                               "Error: x\nError: x\nLog: i\nLog: i\nException: e\nException: e\n",
                               ""},
                    RepeatCase{"AnErrorWithAWarningsText",
                               {{LogType::Warning, "a", ""}, {LogType::Error, "a", ""}, {LogType::Warning, "a", ""}},
                               "Warning: a\nError: a\n",
                               "Warning: \"a\" was repeated 1 more time; shown once above.\n"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Veltra
