/*
 * Checks how the log passes lines to its handlers: by type, in subscription order, while handlers
 * change the subscriptions or log lines themselves, and with many threads writing at once.
 * Handlers join through Log::Subscribe, which returns an id for Unsubscribe, or through a
 * LogSubscription, which leaves when it is destroyed. The handlers belong to the whole process, so
 * a test must take out what it adds before the locals its handler refers to are gone. A LogCapture
 * records the lines delivered while it exists and takes its place in the order like any other
 * handler.
 */
#include "platform/system/Log.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace Veltra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LogCapture;
using Testing::LogLine;

// ---- Names and routing -----------------------------------------------------------------

struct TypeNameCase {
    LogType type;
    const char* name;
};

class LogTypeNameTest : public testing::TestWithParam<TypeNameCase> {};

TEST_P(LogTypeNameTest, GivesTheNameTheLogFileUses) { EXPECT_EQ(LogTypeName(GetParam().type), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(EveryType, LogTypeNameTest,
                         testing::Values(TypeNameCase{LogType::Log, "Log"}, TypeNameCase{LogType::Warning, "Warning"},
                                         TypeNameCase{LogType::Error, "Error"}, TypeNameCase{LogType::Assert, "Assert"},
                                         TypeNameCase{LogType::Exception, "Exception"}),
                         [](const auto& test) { return std::string(test.param.name); });

struct WriterCase {
    const char* name;
    // Holds one of the writers that take just a text. Log::Exception takes an exception object and
    // so has its own test below.
    void (*write)(std::string_view);
    LogType type;
};

class LogWriterTest : public testing::TestWithParam<WriterCase> {};

TEST_P(LogWriterTest, WritesALineOfItsType) {
    LogCapture capture;
    GetParam().write("exact text");
    EXPECT_THAT(capture.Lines(), ElementsAre(LogLine(GetParam().type, "exact text")));
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, LogWriterTest,
                         testing::Values(WriterCase{"Info", &Log::Info, LogType::Log},
                                         WriterCase{"Warning", &Log::Warning, LogType::Warning},
                                         WriterCase{"Error", &Log::Error, LogType::Error},
                                         WriterCase{"Assert", &Log::Assert, LogType::Assert}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Log, AnExceptionLineCarriesTheExceptionsMessage) {
    LogCapture capture;
    Log::Exception(std::runtime_error("disk on fire"));
    EXPECT_THAT(capture.Lines(), ElementsAre(LogLine(LogType::Exception, "disk on fire")));
}

TEST(Log, AStackTraceReachesHandlersWithItsLine) {
    LogCapture capture;
    Log::Write(LogType::Error, "boom", "at Thing()\nat Main()");
    const std::vector<LogMessage> lines = capture.Lines();
    // Stops the test here if the count is wrong, since the next line indexes the first element.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].stackTrace, "at Thing()\nat Main()");
}

TEST(Log, AnEmptyHandlerIsRefusedWithAnError) {
    LogCapture capture;
    // An id of 0 means that nothing was subscribed. The capture has to exist first to receive the
    // error.
    EXPECT_EQ(Log::Subscribe(Log::Handler()), 0u);
    EXPECT_TRUE(capture.Contains(LogType::Error, "Log: refused to subscribe an empty handler.")) << capture;
}

// ---- Subscriptions -----------------------------------------------------------------------

TEST(LogSubscription, StopsDeliveringWhenDestroyed) {
    int calls = 0;
    {
        LogSubscription subscription([&](const LogMessage&) { ++calls; });
        Log::Info("one");
    }
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}

TEST(LogSubscription, AMovedSubscriptionKeepsDeliveringUntilItsNewOwnerGoes) {
    int calls = 0;
    // Starts out holding no subscription; the move below hands it one.
    LogSubscription moved;
    {
        LogSubscription original([&](const LogMessage&) { ++calls; });
        // From here on the destructor of the emptied original must not unsubscribe the handler, or
        // "one" would be missed.
        moved = std::move(original);
    }
    Log::Info("one");
    // Assigning an empty subscription releases the held one at once, so "two" is not counted.
    moved = LogSubscription();
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}

TEST(LogSubscription, HandlersAreCalledInSubscriptionOrder) {
    std::vector<int> order;
    LogSubscription first([&](const LogMessage&) { order.push_back(1); });
    LogSubscription second([&](const LogMessage&) { order.push_back(2); });
    Log::Info("x");
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST(LogSubscription, AThrowingHandlerDoesNotStopTheOthers) {
    // Subscribed before the capture and so called before it: the exception is thrown while the
    // capture is still waiting for the line.
    LogSubscription thrower([](const LogMessage&) { throw std::runtime_error("handler bug"); });
    LogCapture capture;
    // The handler's exception is reported on stderr, so that is redirected until the line has been
    // delivered.
    testing::internal::CaptureStderr();
    Log::Info("still delivered");
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(capture.Contains(LogType::Log, "still delivered"));
    EXPECT_THAT(stderrText, HasSubstr("handler bug"));
}

// ---- Changing subscriptions during a delivery --------------------------------------------

TEST(LogDuringDelivery, AHandlerCanUnsubscribeItself) {
    int calls = 0;
    // Declared before the handler, which holds it by reference and reads it when called. By then
    // Subscribe has returned and the id is filled in.
    Log::SubscriptionId id = 0;
    id = Log::Subscribe([&](const LogMessage&) {
        ++calls;
        Log::Unsubscribe(id);
    });
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}

TEST(LogDuringDelivery, AHandlerRemovedByAnEarlierOneMissesTheCurrentLine) {
    int laterCalls = 0;
    Log::SubscriptionId laterId = 0;
    // Runs first because it subscribed first. It reads laterId during the delivery, after the line
    // below has set it.
    LogSubscription earlier([&](const LogMessage&) { Log::Unsubscribe(laterId); });
    laterId = Log::Subscribe([&](const LogMessage&) { ++laterCalls; });
    Log::Info("one");
    EXPECT_EQ(laterCalls, 0);
}

TEST(LogDuringDelivery, AHandlerAddedDuringALineSeesOnlyLaterLines) {
    std::vector<std::string> seenByAdded;
    std::unique_ptr<LogSubscription> added;
    LogSubscription adder([&](const LogMessage&) {
        // Without this check the second line would replace the added subscription with a new one,
        // and "second" would not be recorded.
        if (!added) {
            added =
                std::make_unique<LogSubscription>([&](const LogMessage& line) { seenByAdded.push_back(line.message); });
        }
    });
    Log::Info("first");
    Log::Info("second");
    added.reset();
    EXPECT_THAT(seenByAdded, ElementsAre("second"));
}

TEST(LogDuringDelivery, ALineWrittenByAHandlerIsDeliveredAfterTheCurrentOne) {
    std::vector<std::string> seen;
    // Subscribed ahead of the recorder on purpose: if the inner line were delivered at once, from
    // inside this handler, the recorder would see "inner" before "outer".
    LogSubscription echo([](const LogMessage& line) {
        if (line.message == "outer") {
            Log::Warning("inner");
        }
    });
    LogSubscription recorder([&](const LogMessage& line) { seen.push_back(line.message); });
    Log::Info("outer");
    // Delivered before Write returned, and after every handler had "outer".
    EXPECT_THAT(seen, ElementsAre("outer", "inner"));
}

TEST(LogDuringDelivery, AHandlerThatLogsEveryLineDoesNotLoopForever) {
    // Answers its own answers too: "start" leads to "echo: start", and that to "echo: echo:
    // start", where the chain is cut.
    LogSubscription echo([](const LogMessage& line) { Log::Info("echo: " + line.message); });
    LogCapture capture;
    testing::internal::CaptureStderr();
    Log::Info("start");
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_THAT(capture.Messages(LogType::Log), ElementsAre("start", "echo: start"));
    // The next link of the chain goes to stderr instead of to the handlers.
    EXPECT_THAT(stderrText, HasSubstr("echo: echo: start"));
}

// The handler is held inside its call while a second thread unsubscribes it. Unsubscribe must not
// return before the handler has left, because the caller may then destroy what the handler uses.
TEST(LogDuringDelivery, UnsubscribingFromAnotherThreadWaitsForARunningHandler) {
    std::atomic<bool> entered = false;
    std::atomic<bool> release = false;
    std::atomic<bool> exited = false;
    const Log::SubscriptionId id = Log::Subscribe([&](const LogMessage&) {
        entered = true;
        while (!release) {
            std::this_thread::yield();
        }
        // The handler's last act, so seeing it true means that the handler is past any use of its
        // captured variables.
        exited = true;
    });
    std::thread writer([] { Log::Info("slow"); });
    // Waits until the handler is running; an earlier Unsubscribe could remove it before the line
    // reached it, and nothing would be tested.
    while (!entered) {
        std::this_thread::yield();
    }
    // A plain bool is enough: one thread writes it, and it is read after that thread has been
    // joined.
    bool exitedWhenUnsubscribeReturned = false;
    std::thread unsubscriber([&] {
        Log::Unsubscribe(id);
        // Sampled straight after Unsubscribe returns. An Unsubscribe that did not wait would
        // usually find the handler still spinning and store false.
        exitedWhenUnsubscribeReturned = exited;
    });
    // Give the unsubscriber a chance to block; the check below holds however the threads run.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Must come before the joins: the handler spins until then, and both threads depend on its
    // end.
    release = true;
    unsubscriber.join();
    writer.join();
    EXPECT_TRUE(exitedWhenUnsubscribeReturned);
}

// ---- Many threads ------------------------------------------------------------------------

constexpr int ThreadCount = 8;
// With 8 threads this makes 4000 lines in a full run.
constexpr int LinesPerThread = 500;

// Mixes in one byte at a time, so the result depends on the order of the characters as well as on
// which they are.
std::uint32_t Checksum(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed. The
        // product wraps modulo 2^32, which is defined for unsigned types.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// "<thread> <line> <payload> <checksum of the rest>", long enough that a torn or mixed line
// would show in the checksum.
std::string NumberedLine(int thread, int line) {
    std::string body = std::to_string(thread) + " " + std::to_string(line) + " ";
    for (int i = 0; i < 40; ++i) {
        body += static_cast<char>('a' + (thread * 7 + line + i) % 26);
    }
    return body + " " + std::to_string(Checksum(body));
}

struct ParsedLine {
    int thread = -1;
    int line = -1;
};

// Undoes NumberedLine. A text without a space, with a checksum that does not match or without two
// leading numbers gives nullopt.
std::optional<ParsedLine> Parse(const std::string& text) {
    // The checksum holds no space, so the last space divides it from the text it was computed
    // over.
    const std::size_t lastSpace = text.rfind(' ');
    if (lastSpace == std::string::npos ||
        std::to_string(Checksum(std::string_view(text).substr(0, lastSpace))) != text.substr(lastSpace + 1)) {
        return std::nullopt;
    }
    ParsedLine parsed;
    // sscanf returns how many numbers it read and stops at the letters, so the payload is not
    // looked at here.
    if (std::sscanf(text.c_str(), "%d %d", &parsed.thread, &parsed.line) != 2) {
        return std::nullopt;
    }
    return parsed;
}

// Runs perThread once on each of ThreadCount threads, with numbers from 0, and returns after all
// have ended. Callers can then read what was recorded without further locking.
void WriteFromThreads(const std::function<void(int thread)>& perThread) {
    std::vector<std::thread> threads;
    for (int t = 0; t < ThreadCount; ++t) {
        threads.emplace_back(perThread, t);
    }
    // A loop of its own: joining right after each start would run the threads one after another,
    // with no contention.
    for (std::thread& thread : threads) {
        thread.join();
    }
}

TEST(LogFromManyThreads, EveryLineArrivesWholeOnceAndInEachThreadsOrder) {
    LogCapture capture;
    WriteFromThreads([](int thread) {
        for (int line = 0; line < LinesPerThread; ++line) {
            Log::Info(NumberedLine(thread, line));
        }
    });

    // For each thread, the line number expected next. Lines of different threads may interleave
    // freely; within one thread they must count up by one.
    std::vector<int> nextLine(ThreadCount, 0);
    int torn = 0;
    for (const std::string& text : capture.Messages(LogType::Log)) {
        const std::optional<ParsedLine> parsed = Parse(text);
        // The range is checked before the number is used as an index below.
        if (!parsed || parsed->thread < 0 || parsed->thread >= ThreadCount) {
            ++torn;
            continue;
        }
        EXPECT_EQ(parsed->line, nextLine[static_cast<std::size_t>(parsed->thread)]) << "thread " << parsed->thread;
        // Continues from the line actually seen, so one lost line is reported once and not again
        // for every line after it.
        nextLine[static_cast<std::size_t>(parsed->thread)] = parsed->line + 1;
    }
    EXPECT_EQ(torn, 0);
    // A thread whose last line, 499, arrived ends at 500. Together with the order check this rules
    // out a line missing at the end.
    EXPECT_THAT(nextLine, testing::Each(LinesPerThread));
    EXPECT_EQ(capture.Size(), static_cast<std::size_t>(ThreadCount * LinesPerThread));
}

TEST(LogFromManyThreads, AHandlerIsNeverEnteredTwiceAtOnce) {
    std::atomic<int> inside = 0;
    std::atomic<int> mostInside = 0;
    LogSubscription watcher([&](const LogMessage&) {
        const int now = ++inside;
        // Raises the maximum without a lock. When another thread changed it first, the failed
        // exchange reloads most, and the loop ends once the stored value is at least now.
        int most = mostInside;
        while (now > most && !mostInside.compare_exchange_weak(most, now)) {
        }
        // Gives other threads a chance to enter while this one is inside, so that an overlap would
        // show.
        std::this_thread::yield();
        --inside;
    });
    WriteFromThreads([](int thread) {
        for (int line = 0; line < LinesPerThread / 5; ++line) {
            Log::Info(NumberedLine(thread, line));
        }
    });
    EXPECT_EQ(mostInside, 1);
}

TEST(LogFromManyThreads, SubscribingAndUnsubscribingWhileOthersWriteLosesNoLine) {
    LogCapture capture;
    std::atomic<bool> writing = true;
    std::thread churn([&] {
        // Each round subscribes a handler and removes it at the closing brace, so the list of
        // handlers keeps changing under the writers.
        while (writing) {
            LogSubscription shortLived([](const LogMessage&) {});
        }
    });
    WriteFromThreads([](int thread) {
        for (int line = 0; line < LinesPerThread; ++line) {
            Log::Info(NumberedLine(thread, line));
        }
    });
    // Set after the writers have finished, so the churn lasts as long as they write, and before
    // the join, which would otherwise wait forever.
    writing = false;
    churn.join();
    EXPECT_EQ(capture.Size(), static_cast<std::size_t>(ThreadCount * LinesPerThread));
}

}  // namespace
}  // namespace Veltra
