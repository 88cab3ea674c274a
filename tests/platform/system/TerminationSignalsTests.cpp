// Terminate signals are noted, not obeyed at once: the frame loop reads the note and closes
// the game the way the window's close does.

#include "platform/system/TerminationSignals.h"

#include <csignal>
#include <string>

#include <gtest/gtest.h>

namespace Veltra {
namespace {

class TerminationSignalsTest : public testing::TestWithParam<int> {
protected:
    TerminationSignalsTest() { TerminationSignals::Install(); }
    ~TerminationSignalsTest() override { TerminationSignals::Uninstall(); }
};

TEST_P(TerminationSignalsTest, ASignalIsNotedAndTheProcessGoesOn) {
    ASSERT_FALSE(TerminationSignals::Requested());

    ASSERT_EQ(std::raise(GetParam()), 0);

    EXPECT_TRUE(TerminationSignals::Requested());
    EXPECT_EQ(TerminationSignals::Signal(), GetParam());
}

TEST_P(TerminationSignalsTest, ASecondSignalIsNotedToo_TheFirstIsTheOneNamed) {
    ASSERT_EQ(std::raise(GetParam()), 0);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_EQ(std::raise(GetParam()), 0);

    EXPECT_EQ(TerminationSignals::Signal(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& test) { return std::string(TerminationSignals::NameOf(test.param)); });

}  // namespace
}  // namespace Veltra
