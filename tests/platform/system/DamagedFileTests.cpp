// A file the game cannot read is set aside with the time in its name, a few at most kept.

#include "platform/system/DamagedFile.h"

#include <chrono>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/system/Storage.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Veltra {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// 2025-01-04 15:12:00 UTC.
constexpr std::chrono::system_clock::time_point Noon{std::chrono::seconds(1736003520)};

class DamagedFileTest : public testing::Test {
protected:
    // Writes the file anew and returns its path. The stream is a temporary, so it is closed and
    // its text written out before the path reaches SetAside or CopyAside. A second call replaces
    // the text of a file still there.
    std::filesystem::path Damaged(const std::string& text = "garbled") {
        const std::filesystem::path file = folder_.Path() / "veltraconfig.slsy";
        std::ofstream(file) << text;
        return file;
    }

    // Each test gets a fixture of its own, so names and counts start from an empty folder and an
    // empty log.
    Testing::TemporaryFolder folder_;
    Testing::LogCapture log_;
};

TEST_F(DamagedFileTest, TheFileMovesBesideItselfWithTheTimeInItsName) {
    const auto aside = DamagedFile::SetAside(Damaged(), "corrupt", Noon);

    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->filename(), "veltraconfig.slsy.corrupt-20250104-151200");
    EXPECT_EQ(Storage::ReadAllText(*aside), "garbled");
    // The whole listing is compared, so an original left behind under its old name would fail
    // here.
    EXPECT_THAT(folder_.EntryNames(), ElementsAre("veltraconfig.slsy.corrupt-20250104-151200"));
}

TEST_F(DamagedFileTest, ASecondDamagedFileWithinTheSameSecondKeepsTheFirst) {
    // Both calls pass the same time and would produce the same name; the second is told apart by
    // the suffix "-2".
    DamagedFile::SetAside(Damaged("first"), "corrupt", Noon);
    const auto second = DamagedFile::SetAside(Damaged("second"), "corrupt", Noon);

    ASSERT_TRUE(second);
    EXPECT_EQ(second->filename(), "veltraconfig.slsy.corrupt-20250104-151200-2");
    EXPECT_EQ(Storage::ReadAllText(folder_.Path() / "veltraconfig.slsy.corrupt-20250104-151200"), "first");
}

TEST_F(DamagedFileTest, OnlyTheNewestFewAreKept) {
    // One file goes aside per minute, from 15:12 on. The names below fit a KeptCopies of 3:
    // minutes 0 to 4 give 15:12 to 15:16, and the two oldest are gone.
    for (int minute = 0; minute < DamagedFile::KeptCopies + 2; ++minute)
        ASSERT_TRUE(DamagedFile::SetAside(Damaged(), "corrupt", Noon + std::chrono::minutes(minute)));

    EXPECT_THAT(folder_.EntryNames(),
                UnorderedElementsAre("veltraconfig.slsy.corrupt-20250104-151400",
                                     "veltraconfig.slsy.corrupt-20250104-151500",
                                     "veltraconfig.slsy.corrupt-20250104-151600"));
}

TEST_F(DamagedFileTest, ACopyGoesAsideAndTheFileStays) {
    const auto aside = DamagedFile::CopyAside(Damaged("mended later"), "corrupt", Noon);

    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->filename(), "veltraconfig.slsy.corrupt-20250104-151200");
    EXPECT_EQ(Storage::ReadAllText(*aside), "mended later");
    EXPECT_EQ(Storage::ReadAllText(folder_.Path() / "veltraconfig.slsy"), "mended later");
}

TEST_F(DamagedFileTest, CopiesCountTowardsTheFewKept) {
    // CopyAside leaves the source in place and Damaged() rewrites it each round. With three kept,
    // minutes 0 to 3 make four copies and that of 15:12 goes; the source itself does not count
    // towards the limit.
    for (int minute = 0; minute < DamagedFile::KeptCopies + 1; ++minute)
        ASSERT_TRUE(DamagedFile::CopyAside(Damaged(), "corrupt", Noon + std::chrono::minutes(minute)));

    EXPECT_THAT(
        folder_.EntryNames(),
        UnorderedElementsAre("veltraconfig.slsy", "veltraconfig.slsy.corrupt-20250104-151300",
                             "veltraconfig.slsy.corrupt-20250104-151400", "veltraconfig.slsy.corrupt-20250104-151500"));
}

TEST_F(DamagedFileTest, AFileThatCannotBeCopiedSaysWhy) {
    // Nothing was written under this name, so the copy fails for want of a source, with exactly
    // one error logged.
    EXPECT_FALSE(DamagedFile::CopyAside(folder_.Path() / "missing", "corrupt", Noon));
    EXPECT_EQ(log_.Messages(LogType::Error).size(), 1u) << log_;
}

TEST_F(DamagedFileTest, AFileThatCannotBeMovedStaysAndSaysWhy) {
    EXPECT_FALSE(DamagedFile::SetAside(folder_.Path() / "missing", "corrupt", Noon));
    EXPECT_EQ(log_.Messages(LogType::Error).size(), 1u) << log_;
}

}  // namespace
}  // namespace Veltra
