/*
 * Checks what the game reports about itself: fixed names and versions, a platform flag that can be
 * overridden, and a data path that is either handed in or resolved.
 */
#include "platform/system/ApplicationInfo.h"

#include <gtest/gtest.h>

#include "platform/system/DataFolder.h"

namespace Veltra {
namespace {

TEST(ApplicationInfo, DescribesTheGameOnALinuxDesktop) {
    const ApplicationInfo info("/data");
    EXPECT_EQ(info.Platform(), "Linux");
    EXPECT_FALSE(info.IsMobilePlatform());
    EXPECT_EQ(info.ProductName(), "Ferrox");
    EXPECT_EQ(info.CompanyName(), "Ferrox Team");
    EXPECT_EQ(info.InstallerName(), "");
    EXPECT_EQ(info.EngineVersion(), "Veltra 0.1");
    EXPECT_EQ(info.DataPath(), std::filesystem::path("/data"));
}

TEST(ApplicationInfo, TheVersionIsTheBuildsVersion) { EXPECT_EQ(ApplicationInfo("/data").Version(), FERROX_VERSION); }

TEST(ApplicationInfo, TheBuildIdIsFixedForTheBuild) {
    EXPECT_FALSE(ApplicationInfo("/data").BuildId().empty());
    // Two objects with different data paths agree, so the id depends neither on the path nor on
    // the instance.
    EXPECT_EQ(ApplicationInfo("/a").BuildId(), ApplicationInfo("/b").BuildId());
}

TEST(ApplicationInfo, TestsCanPretendToBeOnAPhone) {
    ApplicationInfo info("/data");
    info.SetMobilePlatform(true);
    EXPECT_TRUE(info.IsMobilePlatform());
}

TEST(ApplicationInfo, ByDefaultTheDataPathIsTheResolvedDataFolder) {
    // Compared with the resolver's own answer instead of a written-out path, so the test holds on
    // whatever machine it runs.
    EXPECT_EQ(ApplicationInfo().DataPath(), DataFolder::ResolveFromEnvironment());
}

}  // namespace
}  // namespace Veltra
