#include "platform/system/ConsoleLogSink.h"

#include <cstdio>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Veltra {
namespace {

struct FormatCase {
    const char* name;
    LogMessage line;
    const char* expected;
};

class ConsoleLogSinkFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ConsoleLogSinkFormatTest, WritesTheTypeNameTheMessageAndTheStackTraceLines) {
    EXPECT_EQ(ConsoleLogSink::Format(GetParam().line), GetParam().expected);
}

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
        std::fflush(stream_.get());
        std::rewind(stream_.get());
        std::string text;
        for (int c = std::fgetc(stream_.get()); c != EOF; c = std::fgetc(stream_.get())) {
            text.push_back(static_cast<char>(c));
        }
        return text;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_{std::tmpfile(), &std::fclose};
};

TEST_F(ConsoleLogSinkTest, WritesEveryLineWhileItExists) {
    {
        ConsoleLogSink sink(LogType::Log, stream_.get());
        Log::Info("one");
        Log::Error("two");
    }
    Log::Info("after");
    EXPECT_EQ(Written(), "Log: one\nError: two\n");
}

TEST_F(ConsoleLogSinkTest, LeavesOutLinesBelowTheMinimumType) {
    ConsoleLogSink sink(LogType::Warning, stream_.get());
    Log::Info("chatter");
    Log::Warning("careful");
    Log::Assert("broken");
    EXPECT_EQ(Written(), "Warning: careful\nAssert: broken\n");
}

TEST_F(ConsoleLogSinkTest, ANewMinimumTypeAppliesToTheNextLine) {
    ConsoleLogSink sink(LogType::Log, stream_.get());
    sink.SetMinimumType(LogType::Error);
    Log::Warning("quiet now");
    Log::Error("loud");
    EXPECT_EQ(Written(), "Error: loud\n");
}

}  // namespace
}  // namespace Veltra
