// The filter's memory: bounded, so a log of ever-new warning texts cannot grow it without end.

#include "platform/system/RepeatedWarningFilter.h"

#include <string>

#include <gtest/gtest.h>

namespace Veltra {
namespace {

TEST(RepeatedWarningFilterTest, PastItsLimitANewTextIsAlwaysLetThroughAndTheKnownOnesStillHeldBack) {
    RepeatedWarningFilter filter;
    for (std::size_t i = 0; i < RepeatedWarningFilter::MaxTexts; ++i)
        ASSERT_TRUE(filter.Admit({LogType::Warning, "known " + std::to_string(i), ""}));
    const LogMessage unknown{LogType::Warning, "one too many", ""};
    EXPECT_TRUE(filter.Admit(unknown));
    EXPECT_TRUE(filter.Admit(unknown));
    EXPECT_FALSE(filter.Admit({LogType::Warning, "known 0", ""}));
    ASSERT_EQ(filter.Repeats().size(), 1u);
    EXPECT_EQ(filter.Repeats()[0].text, "known 0");
    EXPECT_EQ(filter.Repeats()[0].timesHeldBack, 1);
}

}  // namespace
}  // namespace Veltra
