/*
 * Checks the text an exception is turned into: its message, then the name of its type, each closed
 * by a newline. Describe builds that text, Source gives the type name alone, and Debug is followed
 * through LogCapture to the one warning it writes.
 */
#include "core/extensions/ExceptionExtensions.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace Ferrox::Testing {

// A named namespace gives the type a full name that the expected text can spell out.
class SaveFileCorrupt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Ferrox::Testing

namespace {

using General::Extensions::ExceptionExtensions;
using Veltra::LogType;
using Veltra::Testing::LogCapture;

TEST(ExceptionExtensionsTest, DebugWritesOneWarningOfMessageAndSourceEachOnItsOwnLine) {
    LogCapture log;

    ExceptionExtensions::Debug(std::out_of_range("index 4 is past the end"));

    // A C++ exception carries no stack trace, so there is no line for one. The source is the type.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(Veltra::Testing::LogLine(
                                 LogType::Warning, "index 4 is past the end\nstd::out_of_range\n")));
}

TEST(ExceptionExtensionsTest, SourceIsTheDynamicTypeOfTheExceptionNotTheStaticOne) {
    const Ferrox::Testing::SaveFileCorrupt corrupt("odd number of digits");
    // Through this reference the static type is std::exception, so the expected name can come only
    // from the object's run-time type.
    const std::exception& caught = corrupt;

    EXPECT_EQ(ExceptionExtensions::Source(caught), "Ferrox::Testing::SaveFileCorrupt");
    EXPECT_EQ(ExceptionExtensions::Describe(caught), "odd number of digits\nFerrox::Testing::SaveFileCorrupt\n");
}

}  // namespace
