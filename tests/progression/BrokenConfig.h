#pragma once
// A configuration file broken in one place, and the check that its loader refuses it with
// exactly one error: the loader, the file, the entry and what is wrong with it, then what
// the game does without the file.

#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/system/Log.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {

struct BrokenConfigCase {
    const char* name;
    // Applied to a good file's text: find, replace; with nothing to find, the whole text.
    const char* find;
    const char* replace;
    // What the error says between the file's name and what the game does without it.
    const char* message;
};

// The broken text is loaded by Config::FromText as "Progression/Broken"; the one error
// expected is `<loader> "Progression/Broken": <message>; <consequence>`.
template <typename Config>
void ExpectRefusedWithOneError(std::string text, const BrokenConfigCase& broken, std::string_view loader,
                               std::string_view consequence) {
    if (*broken.find) {
        const std::size_t at = text.find(broken.find);
        ASSERT_NE(at, std::string::npos) << broken.find;
        text.replace(at, std::strlen(broken.find), broken.replace);
    } else {
        text = broken.replace;
    }
    Veltra::Testing::LogCapture log;
    EXPECT_FALSE(Config::FromText(text, "Progression/Broken").has_value());
    ASSERT_EQ(log.Size(), 1u) << log;
    const std::string expected =
        std::string(loader) + " \"Progression/Broken\": " + broken.message + "; " + std::string(consequence);
    EXPECT_TRUE(log.Contains(Veltra::LogType::Error, expected)) << log;
}

}  // namespace Ferrox::Testing
