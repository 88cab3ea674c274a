/*
 * Checks how the path of the data folder is chosen and when the folder comes to exist. Resolve
 * tries the override, then an absolute XDG data home, then an absolute home, and last falls back
 * to a relative path with a warning. It gets the environment as a value, so only the test of
 * ResolveFromEnvironment has to change a real variable, through ScopedVariable.
 */
#include "platform/system/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/system/Storage.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Veltra {
namespace {

using Testing::LogCapture;

struct ResolveCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* overridePath;
    DataFolder::Environment environment;
    const char* expected;
};

class DataFolderResolveTest : public testing::TestWithParam<ResolveCase> {};

TEST_P(DataFolderResolveTest, PicksTheFirstUsableSource) {
    LogCapture capture;
    EXPECT_EQ(DataFolder::Resolve(GetParam().overridePath, GetParam().environment),
              std::filesystem::path(GetParam().expected));
    EXPECT_TRUE(capture.Empty()) << capture;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderResolveTest,
    testing::Values(
        ResolveCase{"OverrideWinsOverEverything", "/games/saves", {"/xdg", "/home/ada"}, "/games/saves"},
        ResolveCase{"RelativeOverrideIsKeptAsGiven", "saves", {"/xdg", "/home/ada"}, "saves"},
        ResolveCase{"XdgDataHomeWinsOverHome", "", {"/xdg", "/home/ada"}, "/xdg/ferrox"},
        ResolveCase{"RelativeXdgDataHomeIsIgnored", "", {"xdg", "/home/ada"}, "/home/ada/.local/share/ferrox"},
        ResolveCase{"UnsetXdgDataHomeFallsBackToHome", "", {"", "/home/ada"}, "/home/ada/.local/share/ferrox"},
        ResolveCase{"TrailingSlashIsHarmless", "", {"/xdg/", "/home/ada"}, "/xdg/ferrox"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DataFolder, WithoutAnyUsableHomeUsesTheWorkingFolderAndSaysSo) {
    LogCapture capture;
    // A relative home is passed over like an empty one, which leaves the bare folder name,
    // relative to the working folder.
    EXPECT_EQ(DataFolder::Resolve({}, {"", "relative/home"}), std::filesystem::path("ferrox"));
    EXPECT_THAT(capture.Messages(LogType::Warning), testing::ElementsAre(testing::HasSubstr("HOME")));
}

TEST(DataFolder, ResolvingCreatesNothing) {
    Testing::TemporaryFolder temporary;
    const std::filesystem::path folder = DataFolder::Resolve({}, {temporary.Path().string(), ""});
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(DataFolder, TheFirstWriteCreatesTheFolderWithItsParents) {
    Testing::TemporaryFolder temporary;
    // The "home" folder does not exist yet, so the write has to create four levels: home, .local,
    // share and ferrox.
    const std::filesystem::path folder = DataFolder::Resolve({}, {"", (temporary / "home").string()});
    ASSERT_TRUE(Storage::WriteAllText(folder / "settings.json", "{}"));
    EXPECT_TRUE(std::filesystem::is_directory(temporary.Path() / "home" / ".local" / "share" / "ferrox"));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before setenv runs, since setenv may invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedVariable() {
        // A variable that was unset is removed again, not left behind as an empty one.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, TheRealEnvironmentIsReadWhenAsked) {
    const ScopedVariable xdg("XDG_DATA_HOME", "/somewhere/data");
    EXPECT_EQ(DataFolder::ResolveFromEnvironment(), std::filesystem::path("/somewhere/data/ferrox"));
    // The override is returned without "ferrox" added, although XDG_DATA_HOME is still set.
    EXPECT_EQ(DataFolder::ResolveFromEnvironment("/explicit"), std::filesystem::path("/explicit"));
}

}  // namespace
}  // namespace Veltra
