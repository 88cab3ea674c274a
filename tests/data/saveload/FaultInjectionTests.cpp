// A save that fails part-way (a full disk, a failing flush, a folder that cannot be made, a
// process killed mid-save) leaves the previous save file whole and loadable.

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db/ProjectData.h"
#include "data/saveload/SaveLoadSystem.h"
#include "data/saveload/SaveLoadTestRecords.h"
#include "platform/system/Storage.h"

namespace SaveLoadTesting {
namespace {

using General::SaveLoad::SaveLoadSystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Veltra::LogType;
using Veltra::Testing::LogLine;

ssize_t WriteHalfThenDiskFull(int fd, const void* data, std::size_t size) {
    if (size > 1) {
        return ::write(fd, data, size / 2);
    }
    errno = ENOSPC;
    return -1;
}

ssize_t WriteFailsWithIoError(int, const void*, std::size_t) {
    errno = EIO;
    return -1;
}

int SyncFailsWithIoError(int) {
    errno = EIO;
    return -1;
}

// Puts the real system calls back however the test ends.
class ScopedFaults {
public:
    ScopedFaults(Veltra::detail::StorageWriteCall write, Veltra::detail::StorageSyncCall sync) {
        Veltra::detail::ExchangeStorageWriteCall(write);
        Veltra::detail::ExchangeStorageSyncCall(sync);
    }
    ~ScopedFaults() {
        Veltra::detail::ExchangeStorageWriteCall(nullptr);
        Veltra::detail::ExchangeStorageSyncCall(nullptr);
    }
    ScopedFaults(const ScopedFaults&) = delete;
    ScopedFaults& operator=(const ScopedFaults&) = delete;
};

class SaveFaultTest : public SaveLoadFixture {
protected:
    std::filesystem::path SaveFile() const { return File(Ferrox::ProjectData::FileName); }

    // A complete save with `level` as its level counter.
    Ferrox::ProjectData Saved(int level) {
        Ferrox::ProjectData data = Ferrox::ProjectData::Defaults();
        data.levelsDb->currentLevel = level;
        EXPECT_TRUE(service_.TrySave(data));
        return data;
    }

    int LoadedLevel() {
        Ferrox::ProjectData data;
        EXPECT_TRUE(service_.TryLoad(data));
        return data.levelsDb != nullptr ? data.levelsDb->currentLevel : -1;
    }

    SaveLoadSystem service_;
};

struct FaultCase {
    const char* name;
    Veltra::detail::StorageWriteCall write;
    Veltra::detail::StorageSyncCall sync;
};

class DiskFaultTest : public SaveFaultTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(DiskFaultTest, AFailedSaveSaysSoAndTheOldFileStillLoads) {
    Saved(1);
    const std::string before = ReadBytes(SaveFile());
    Ferrox::ProjectData next = Ferrox::ProjectData::Defaults();
    next.levelsDb->currentLevel = 2;
    log_.Clear();

    bool saved = true;
    {
        const ScopedFaults faults(GetParam().write, GetParam().sync);
        saved = service_.TrySave(next);
    }

    EXPECT_FALSE(saved);
    EXPECT_THAT(log_.Lines(), testing::Contains(LogLine(LogType::Error, HasSubstr("'" + SaveFile().string() + "'"))));
    EXPECT_EQ(ReadBytes(SaveFile()), before);
    EXPECT_THAT(folder_.EntryNames(), ElementsAre(Ferrox::ProjectData::FileName));
    EXPECT_EQ(LoadedLevel(), 1);
    // The next save, with the disk well again, goes through.
    EXPECT_TRUE(service_.TrySave(next));
    EXPECT_EQ(LoadedLevel(), 2);
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskFaultTest,
                         testing::Values(FaultCase{"FullHalfwayThrough", &WriteHalfThenDiskFull, nullptr},
                                         FaultCase{"WriteIoError", &WriteFailsWithIoError, nullptr},
                                         FaultCase{"FlushIoError", nullptr, &SyncFailsWithIoError}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveFaultTest, ADataFolderBlockedByAFileFailsTheSaveAndSaysWhy) {
    WriteBytes(File("blocked"), "a regular file where the folder should be");
    General::SaveLoad::SLPath::SetDataPath(File("blocked") / "data");
    Ferrox::ProjectData data = Ferrox::ProjectData::Defaults();

    EXPECT_FALSE(service_.TrySave(data));

    EXPECT_THAT(log_.Lines(), testing::Contains(LogLine(LogType::Error, HasSubstr("could not create the folder"))));
    EXPECT_EQ(ReadBytes(File("blocked")), "a regular file where the folder should be");
    // Loading from there is a missing file, nothing worse.
    log_.Clear();
    EXPECT_FALSE(service_.TryLoad(data));
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(SaveFaultTest, ASaveFileThatIsAFolderIsNotReplaced) {
    std::filesystem::create_directory(SaveFile());
    Ferrox::ProjectData data = Ferrox::ProjectData::Defaults();

    EXPECT_FALSE(service_.TrySave(data));

    EXPECT_TRUE(std::filesystem::is_directory(SaveFile()));
    EXPECT_THAT(folder_.EntryNames(), ElementsAre(Ferrox::ProjectData::FileName));
}

// A child process saves one generation after another and is killed with SIGKILL while it
// does; whatever moment the kill hits, the file holds one whole generation.
TEST_F(SaveFaultTest, AProcessKilledWhileSavingLeavesAWholeSave) {
    Saved(0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    constexpr int GenerationsBeforeKill = 10;

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        SaveLoadSystem service;
        Ferrox::ProjectData data = Ferrox::ProjectData::Defaults();
        // Big enough that a kill is likely to land inside a write.
        data.playerDb->usedWeaponSkinsIds.assign(5000, "a skin id of some length");
        for (int level = 1;; ++level) {
            data.levelsDb->currentLevel = level;
            if (!service.TrySave(data)) {
                ::_exit(3);
            }
            if (level == GenerationsBeforeKill) {
                const char byte = 1;
                if (::write(ready[1], &byte, 1) != 1) {
                    ::_exit(4);
                }
            }
        }
    }
    ::close(ready[1]);
    char byte = 0;
    // Killed whatever the read gives, so that a failing test leaves no child saving for ever.
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself with " << status;

    Ferrox::ProjectData loaded;
    ASSERT_TRUE(service_.TryLoad(loaded)) << log_;
    EXPECT_GE(loaded.levelsDb->currentLevel, GenerationsBeforeKill);
    EXPECT_EQ(loaded.playerDb->usedWeaponSkinsIds.size(), 5000u);
}

}  // namespace
}  // namespace SaveLoadTesting
