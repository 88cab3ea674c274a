/*
 * Checks where resources are looked for, which resource paths are accepted and what loading gives
 * back. Folder yields a folder set with SetFolder, else the environment variable's, else the
 * build's default. PathOf puts the resource path and extension below that folder, or refuses them
 * with an empty path and a warning, and LoadText reads the file found that way. The variable and
 * the chosen folder are shared by the whole process, so tests must put both back. An unusable
 * resource is reported by a warning and an empty result.
 */
#include "platform/system/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Veltra {
namespace {

using testing::HasSubstr;
using Testing::LogCapture;
using Testing::LogLine;

// Sets (or, with nullptr, clears) FERROX_ASSETS_DIR for one test and puts back what was there.
class AssetsFolderVariable {
public:
    explicit AssetsFolderVariable(const char* value) {
        // Copied before the variable is changed, since the pointer from getenv may not outlive the
        // setenv or unsetenv below.
        if (const char* previous = std::getenv(Resources::FolderVariable)) previous_ = previous;
        if (value)
            ::setenv(Resources::FolderVariable, value, 1);
        else
            ::unsetenv(Resources::FolderVariable);
    }
    ~AssetsFolderVariable() {
        if (previous_)
            ::setenv(Resources::FolderVariable, previous_->c_str(), 1);
        else
            ::unsetenv(Resources::FolderVariable);
    }
    // A copy would put the old value back a second time, perhaps over a later test's setting.
    AssetsFolderVariable(const AssetsFolderVariable&) = delete;
    AssetsFolderVariable& operator=(const AssetsFolderVariable&) = delete;

private:
    std::optional<std::string> previous_;
};

// Creates missing parent folders first. The text is written by its length, so a zero byte in it
// would not cut it short.
void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A fatal assertion leaves just this function, which is why it returns void; the calling test
    // is marked as failed but goes on.
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// The assets folder is one level down in a temporary folder, so that a path escaping it
// would land on a file the test controls.
class ResourcesTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so assets_ already holds its path.
    ResourcesTest() { std::filesystem::create_directories(assets_); }

    // The order of these members matters: assets_ is built from root_, and variable_ from assets_.
    // They go in reverse, so the variable is restored before the folder is removed.
    Testing::TemporaryFolder root_;
    const std::filesystem::path assets_ = root_ / "assets";
    AssetsFolderVariable variable_{assets_.c_str()};
    LogCapture log_;
};

// ---- The folder ---------------------------------------------------------------------------

TEST_F(ResourcesTest, FolderIsTheVariableWhenItIsSet) { EXPECT_EQ(Resources::Folder(), assets_); }

TEST_F(ResourcesTest, AChosenFolderWinsOverTheVariableUntilItIsCleared) {
    Resources::SetFolder("/chosen/assets");
    EXPECT_EQ(Resources::Folder(), std::filesystem::path("/chosen/assets"));
    // PathOf follows the chosen folder as well, and neither call needs that folder to exist.
    EXPECT_EQ(Resources::PathOf("levels/heart", ".json"), std::filesystem::path("/chosen/assets/levels/heart.json"));

    // An empty path clears the choice. Without this the chosen folder would stay in force for
    // later tests in the same process.
    Resources::SetFolder({});
    EXPECT_EQ(Resources::Folder(), assets_);
}

class ResourcesDefaultFolderTest : public testing::TestWithParam<const char*> {};

TEST_P(ResourcesDefaultFolderTest, FolderIsTheSourceTreesAssetsWithoutTheVariable) {
    // This fixture does not derive from ResourcesTest, so no other variable is in force. A null
    // parameter unsets the variable and "" sets it to nothing; both must lead to the default.
    const AssetsFolderVariable variable(GetParam());

    // FERROX_ASSETS_DIR is here a macro that holds a path, not the environment variable of the
    // same name.
    EXPECT_EQ(Resources::Folder(), std::filesystem::path(FERROX_ASSETS_DIR));
    // The build's default really is the repository's content folder.
    EXPECT_TRUE(std::filesystem::is_directory(Resources::Folder())) << Resources::Folder();
}

INSTANTIATE_TEST_SUITE_P(UnsetOrEmpty, ResourcesDefaultFolderTest, testing::Values(nullptr, ""),
                         [](const testing::TestParamInfo<const char*>& caseInfo) {
                             return std::string(caseInfo.param ? "Empty" : "Unset");
                         });

// ---- Resource paths -----------------------------------------------------------------------

struct AcceptedCase {
    const char* name;
    const char* resourcePath;
    const char* extension;
    const char* relativeFile;
};

// Takes the folder and log from ResourcesTest and adds the parameter, which TEST_P needs.
class ResourcesAcceptedPathTest : public ResourcesTest, public testing::WithParamInterface<AcceptedCase> {};

TEST_P(ResourcesAcceptedPathTest, IsTheFileBelowTheFolder) {
    // No file is created for these cases: PathOf accepts a path by its text, whether or not
    // anything is there.
    EXPECT_EQ(Resources::PathOf(GetParam().resourcePath, GetParam().extension), assets_ / GetParam().relativeFile);
    EXPECT_TRUE(log_.Empty()) << log_;
}

INSTANTIATE_TEST_SUITE_P(Paths, ResourcesAcceptedPathTest,
                         testing::Values(AcceptedCase{"Nested", "ObjectPooler/PooledObjectsInfoAsset", ".json",
                                                      "ObjectPooler/PooledObjectsInfoAsset.json"},
                                         AcceptedCase{"TopLevel", "Levels", ".json", "Levels.json"},
                                         AcceptedCase{"NoExtension", "levels/Level01", "", "levels/Level01"},
                                         AcceptedCase{"DotsInsideANameAreAName", "a..b/..c", ".png", "a..b/..c.png"},
                                         AcceptedCase{"DoubleExtension", "data/wall", ".tar.gz", "data/wall.tar.gz"}),
                         [](const testing::TestParamInfo<AcceptedCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

struct RefusedCase {
    const char* name;
    const char* resourcePath;
    const char* extension;
};

class ResourcesRefusedPathTest : public ResourcesTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ResourcesRefusedPathTest, GivesAnEmptyPathAndOneWarning) {
    EXPECT_EQ(Resources::PathOf(GetParam().resourcePath, GetParam().extension), std::filesystem::path());

    // The warning quotes the resource path as it was given. For the empty path the match is a pair
    // of quotes with nothing between.
    EXPECT_THAT(log_.Lines(), testing::ElementsAre(LogLine(
                                  LogType::Warning, HasSubstr('"' + std::string(GetParam().resourcePath) + '"'))))
        << log_;
}

TEST_P(ResourcesRefusedPathTest, LoadsNothingAndReadsNoFile) {
    // A file where a naive join would land must stay unread.
    WriteTextFile(root_ / "secret.json", "outside");

    EXPECT_EQ(Resources::LoadText(GetParam().resourcePath, GetParam().extension), std::nullopt);
    // One warning in all: LoadText adds none of its own to the one for the refused path.
    EXPECT_EQ(log_.Messages(LogType::Warning).size(), 1u) << log_;
}

// Several cases would reach the planted secret.json if simply joined: "../secret" with ".json"
// climbs from assets to the root folder, and so does the extension "/../../secret.json" after "a".
// The extension is therefore checked like the path. Backslashes are refused too, though they
// separate no folders on Linux.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResourcesRefusedPathTest,
    testing::Values(RefusedCase{"Empty", "", ".json"}, RefusedCase{"ParentOnly", "..", ".json"},
                    RefusedCase{"ParentFirst", "../secret", ".json"},
                    RefusedCase{"ParentInTheMiddle", "ObjectPooler/../../secret", ".json"},
                    RefusedCase{"Absolute", "/etc/passwd", ""},
                    RefusedCase{"Backslash", "ObjectPooler\\Asset", ".json"},
                    RefusedCase{"BackslashParent", "..\\secret", ".json"}, RefusedCase{"EmptyPart", "a//b", ".json"},
                    RefusedCase{"CurrentFolderPart", "./a", ".json"}, RefusedCase{"TrailingSlash", "a/", ".json"},
                    RefusedCase{"ExtensionWithSlash", "a", "/../../secret.json"},
                    RefusedCase{"ExtensionWithBackslash", "a", "\\x"}),
    [](const testing::TestParamInfo<RefusedCase>& caseInfo) { return std::string(caseInfo.param.name); });

// ---- Loading ------------------------------------------------------------------------------

TEST_F(ResourcesTest, LoadTextGivesTheWholeFileByteForByte) {
    // The length counts bytes: 12 for the JSON, 2 for the carriage return and line feed, 2 for the
    // accented letter in UTF-8 and 1 for the last line feed. A load that changed line endings or
    // characters would not match.
    const std::string text("{\"list\": []}\r\n\xc3\xa9\n", 17);
    WriteTextFile(assets_ / "ObjectPooler/PooledObjectsInfoAsset.json", text);

    // Without a second argument the extension is ".json".
    EXPECT_EQ(Resources::LoadText("ObjectPooler/PooledObjectsInfoAsset"), text);
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(ResourcesTest, LoadTextUsesTheGivenExtension) {
    // Two files that differ in nothing but the extension, so a load that ignored it would return
    // the wrong text for one of the calls.
    WriteTextFile(assets_ / "levels/Level01.txt", "text");
    WriteTextFile(assets_ / "levels/Level01.json", "json");

    EXPECT_EQ(Resources::LoadText("levels/Level01", ".txt"), "text");
    EXPECT_EQ(Resources::LoadText("levels/Level01"), "json");
}

class ResourcesMissingTest : public ResourcesTest, public testing::WithParamInterface<const char*> {};

TEST_P(ResourcesMissingTest, GivesNothingWithAWarningNamingTheResource) {
    // Makes the ObjectPooler folder exist, so the first case lacks just the file, while
    // NoSuchFolder lacks the folder as well.
    WriteTextFile(assets_ / "ObjectPooler/Other.json", "{}");
    std::filesystem::create_directories(assets_ / "ObjectPooler/Folder.json");

    EXPECT_EQ(Resources::LoadText(GetParam()), std::nullopt);

    // Whatever the reason for the failure, there is a single warning, and it names the resource as
    // the caller wrote it.
    EXPECT_THAT(log_.Lines(), testing::ElementsAre(LogLine(
                                  LogType::Warning, HasSubstr("the resource \"" + std::string(GetParam()) + "\""))))
        << log_;
}

INSTANTIATE_TEST_SUITE_P(Files, ResourcesMissingTest,
                         testing::Values("ObjectPooler/PooledObjectsInfoAsset", "NoSuchFolder/Asset",
                                         // A folder where the file should be is no resource either.
                                         "ObjectPooler/Folder"));

}  // namespace
}  // namespace Veltra
