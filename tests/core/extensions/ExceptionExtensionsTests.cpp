#include "core/extensions/ExceptionExtensions.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace Ferrox::Testing {

class SaveFileCorrupt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Ferrox::Testing

namespace {

using General::Extensions::ExceptionExtensions;
using Veltra::LogType;
using Veltra::Testing::LogCapture;

TEST(ExceptionExtensionsTest, DebugWritesOneWarningOfMessageStackTraceAndSourceEachOnItsOwnLine) {
    LogCapture log;

    ExceptionExtensions::Debug(std::out_of_range("index 4 is past the end"));

    // No stack trace exists for a C++ exception: its line stays empty. The source is the type.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(Veltra::Testing::LogLine(
                                 LogType::Warning, "index 4 is past the end\n\nstd::out_of_range\n")));
}

TEST(ExceptionExtensionsTest, SourceIsTheDynamicTypeOfTheExceptionNotTheStaticOne) {
    const Ferrox::Testing::SaveFileCorrupt corrupt("odd number of digits");
    const std::exception& caught = corrupt;

    EXPECT_EQ(ExceptionExtensions::Source(caught), "Ferrox::Testing::SaveFileCorrupt");
    EXPECT_EQ(ExceptionExtensions::Describe(caught), "odd number of digits\n\nFerrox::Testing::SaveFileCorrupt\n");
}

}  // namespace
