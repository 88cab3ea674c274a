#include "platform/system/Storage.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Veltra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LogCapture;
using Testing::LogLine;

// The destructor body runs before the members are destroyed, so log_ still exists while the
// pending failure counts are reported.
class StorageTest : public testing::Test {
protected:
    // A failure counted here must not be said in a later test's log.
    ~StorageTest() override { Storage::ReportRepeatedFailures(); }

    // Names a path in the test's folder and creates nothing, so a test can use it for a missing
    // file as well.
    std::filesystem::path File(std::string_view name = "file.txt") const { return folder_ / name; }

    // Sets up files through stdio, so that a test's starting state does not depend on the Storage
    // code it checks. It makes no parent folders. A failed assertion here leaves this helper but
    // not the calling test.
    static void WriteDirectly(const std::filesystem::path& path, const std::string& text) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    // The mask 07777 drops the file type bits from st_mode, so the result compares directly with
    // values such as 0644.
    static mode_t ModeOf(const std::filesystem::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_mode & 07777;
    }

    Testing::TemporaryFolder folder_;
    LogCapture log_;
};

// ---- Reading and writing -----------------------------------------------------------------

TEST_F(StorageTest, TextComesBackByteForByte) {
    // The explicit length carries the text past its embedded zero byte, where a constructor taking
    // just the pointer would stop. The 28 bytes are the 27 written ones plus the literal's own
    // closing zero.
    const std::string text("line one\r\nline two\n\0binary\xff", 28);
    ASSERT_TRUE(Storage::WriteAllText(File(), text));
    EXPECT_EQ(Storage::ReadAllText(File()), text);
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(StorageTest, ANewTextReplacesTheOldOneWhole) {
    ASSERT_TRUE(Storage::WriteAllText(File(), "a much longer old text"));
    // The second text is shorter on purpose: overwriting in place without truncating would leave
    // the tail of the first one.
    ASSERT_TRUE(Storage::WriteAllText(File(), "short"));
    EXPECT_EQ(Storage::ReadAllText(File()), "short");
}

TEST_F(StorageTest, AnEmptyTextMakesAnEmptyFile) {
    ASSERT_TRUE(Storage::WriteAllText(File(), ""));
    EXPECT_TRUE(Storage::Exists(File()));
    // An empty optional does not equal "", so this also tells an empty file from a missing one.
    EXPECT_EQ(Storage::ReadAllText(File()), "");
}

TEST_F(StorageTest, ReadingAMissingFileGivesNothingAndLogsNothing) {
    EXPECT_EQ(Storage::ReadAllText(File()), std::nullopt);
    EXPECT_EQ(Storage::ReadAllLines(File()), std::nullopt);
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(StorageTest, ReadingAFolderFailsWithAnError) {
    EXPECT_EQ(Storage::ReadAllText(folder_.Path()), std::nullopt);
    // ElementsAre with one matcher demands exactly one line, so a second message about the same
    // failure would fail the test too.
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Error, HasSubstr(folder_.Path().string()))));
}

TEST_F(StorageTest, AWriteCreatesTheMissingFoldersAboveItsFile) {
    const std::filesystem::path deep = folder_ / "a" / "b" / "c.txt";
    ASSERT_TRUE(Storage::WriteAllText(deep, "deep"));
    EXPECT_EQ(Storage::ReadAllText(deep), "deep");
}

TEST_F(StorageTest, LinesWrittenComeBackAsTheSameLines) {
    const std::vector<std::string> lines{"first", "", "third with spaces", ""};
    ASSERT_TRUE(Storage::WriteAllLines(File(), lines));
    // Each line is closed by its own line break, the last one included. Four lines give four
    // breaks, which is how the empty line at the end survives being read back.
    EXPECT_EQ(Storage::ReadAllText(File()), "first\n\nthird with spaces\n\n");
    EXPECT_EQ(Storage::ReadAllLines(File()), lines);
}

// One input of the line splitter and the lines expected from it. The name becomes part of the
// test's name, so it must be made of letters and digits and be unique in the list.
struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class StorageReadAllLinesTest : public StorageTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(StorageReadAllLinesTest, SplitsTheFileIntoItsLines) {
    // Written without Storage, so that the bytes, carriage returns included, are exactly those of
    // the case.
    WriteDirectly(File(), GetParam().text);
    EXPECT_EQ(Storage::ReadAllLines(File()), GetParam().lines);
}

// A line break closes a line instead of separating two: "a\nb\n" gives two lines, "a\n\n" gives
// "a" and an empty one, and an empty file gives none. A carriage return is dropped just before a
// line feed and kept elsewhere.
INSTANTIATE_TEST_SUITE_P(Texts, StorageReadAllLinesTest,
                         testing::Values(SplitCase{"EmptyFile", "", {}},
                                         SplitCase{"OneLineWithoutLineBreak", "only", {"only"}},
                                         SplitCase{"NoLineBreakAtTheEnd", "a\nb", {"a", "b"}},
                                         SplitCase{"LineBreakAtTheEndAddsNoEmptyLine", "a\nb\n", {"a", "b"}},
                                         SplitCase{"WindowsLineBreaks", "a\r\nb\r\n", {"a", "b"}},
                                         SplitCase{"MixedLineBreaks", "a\r\nb\nc", {"a", "b", "c"}},
                                         SplitCase{"BlankLinesInTheMiddle", "a\n\n\nb\n", {"a", "", "", "b"}},
                                         SplitCase{"OnlyALineBreak", "\n", {""}},
                                         SplitCase{"ALoneCarriageReturnIsKept", "a\rb\n", {"a\rb"}},
                                         SplitCase{"BlankLineAtTheEnd", "a\n\n", {"a", ""}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(StorageTest, AppendingAddsToTheEndAndCreatesTheFileWhenMissing) {
    // The "logs" folder does not exist yet, so the first append has to create both the folder and
    // the file.
    const std::filesystem::path log = folder_ / "logs" / "Debugger.txt";
    ASSERT_TRUE(Storage::AppendAllText(log, "one\n"));
    ASSERT_TRUE(Storage::AppendAllText(log, "two\n"));
    EXPECT_EQ(Storage::ReadAllText(log), "one\ntwo\n");
}

// ---- Files and folders -------------------------------------------------------------------

TEST_F(StorageTest, ExistsOnlyForFiles) {
    WriteDirectly(File(), "x");
    EXPECT_TRUE(Storage::Exists(File()));
    EXPECT_FALSE(Storage::Exists(File("missing.txt")));
    EXPECT_FALSE(Storage::Exists(folder_.Path()));
}

TEST_F(StorageTest, DeleteRemovesTheFile) {
    WriteDirectly(File(), "x");
    EXPECT_TRUE(Storage::Delete(File()));
    EXPECT_FALSE(Storage::Exists(File()));
}

TEST_F(StorageTest, DeletingAMissingFileSucceedsQuietly) {
    EXPECT_TRUE(Storage::Delete(File()));
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(StorageTest, DeleteRefusesAFolder) {
    std::filesystem::create_directory(folder_ / "sub");
    EXPECT_FALSE(Storage::Delete(folder_ / "sub"));
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "sub"));
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Error, HasSubstr("it is a folder"))));
}

TEST_F(StorageTest, ANewFileGetsMode0644WhateverTheUmask) {
    // The umask belongs to the whole process, so it is put back before any assertion can leave the
    // test. With 077 in force, a plain creation with 0644 would end up as 0600.
    const mode_t old = ::umask(077);
    const bool written = Storage::WriteAllText(File(), "x");
    ::umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(File()), 0644u);
}

TEST_F(StorageTest, AReplacedFileKeepsItsMode) {
    WriteDirectly(File(), "old");
    // 0600 differs from the 0644 that a new file gets, so a replacement that forgot the old mode
    // would show.
    ASSERT_EQ(::chmod(File().c_str(), 0600), 0);
    ASSERT_TRUE(Storage::WriteAllText(File(), "new"));
    EXPECT_EQ(ModeOf(File()), 0600u);
}

TEST_F(StorageTest, ASuccessfulWriteLeavesNoTemporaryFileBehind) {
    ASSERT_TRUE(Storage::WriteAllText(File("veltraconfig.slsy"), "saved"));
    EXPECT_THAT(folder_.EntryNames(), ElementsAre("veltraconfig.slsy"));
}

TEST_F(StorageTest, AWriteIntoAPathBlockedByAFileFailsWithAnError) {
    // A regular file stands where a folder is needed, so the folders above the target cannot be
    // created. Unlike removed permissions, this also stops a process running as root.
    WriteDirectly(folder_ / "blocker", "I am a file, not a folder");
    const std::filesystem::path target = folder_ / "blocker" / "data" / "settings.json";
    EXPECT_FALSE(Storage::WriteAllText(target, "x"));
    EXPECT_FALSE(Storage::AppendAllText(target, "x"));
    // The same failure twice: said once, and counted at the end.
    EXPECT_THAT(log_.Messages(LogType::Error), ElementsAre(HasSubstr(target.string())));
    EXPECT_EQ(Storage::ReadAllText(folder_ / "blocker"), "I am a file, not a folder");
    Storage::ReportRepeatedFailures();
    // The count includes the failure that was logged at first: one write and one append to the
    // same target make 2.
    EXPECT_THAT(log_.Messages(LogType::Error).back(), HasSubstr("(2 times in all)"));
}

TEST_F(StorageTest, AWriteOverAFolderFailsAndLeavesIt) {
    // The folder takes the very name of the file to be written, so the failure comes at the
    // replacing step, when the new text has already been prepared.
    std::filesystem::create_directory(File());
    EXPECT_FALSE(Storage::WriteAllText(File(), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Error, HasSubstr("could not replace"))));
    // The folder's own name must be the sole entry: the temporary file of the failed write has to
    // be gone as well.
    EXPECT_THAT(folder_.EntryNames(), ElementsAre("file.txt"));
}

// ---- A failing disk ------------------------------------------------------------------------

// Stand-ins for the system calls, as a full or failing disk would answer them.
ssize_t WriteHalfThenDiskFull(int fd, const void* data, std::size_t size) {
    // Takes half of what is offered until one byte is left, then reports a full disk. A caller
    // that keeps offering the rest of 27 bytes gets 13, 7, 3, 2 and 1 written and fails on the
    // last byte, so the failure comes after real partial progress.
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

// Zero is neither an error nor progress, and errno is left alone. A write loop that just tried
// again would never end.
ssize_t WriteMakesNoProgress(int, const void*, std::size_t) { return 0; }

int SyncFailsWithIoError(int) {
    errno = EIO;
    return -1;
}

// Asks fstat what the descriptor refers to, so that flushing a file still works and just the later
// flush of its folder fails.
int SyncFailsForFolders(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

// Puts the real system calls back however the test ends.
class ScopedSystemCalls {
public:
    // A null argument stands for the real system call, so a test can replace one of the two and
    // leave the other working.
    ScopedSystemCalls(detail::StorageWriteCall write, detail::StorageSyncCall sync) {
        detail::ExchangeStorageWriteCall(write);
        detail::ExchangeStorageSyncCall(sync);
    }
    ~ScopedSystemCalls() {
        // Goes back to the real calls, not to those that were set before, so these scopes must not
        // be nested.
        detail::ExchangeStorageWriteCall(nullptr);
        detail::ExchangeStorageSyncCall(nullptr);
    }
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;
};

// Which calls fail and the message that must follow. A null call stays real, and "%s" in
// expectedError marks where the test puts the target's path.
struct FailureCase {
    const char* name;
    detail::StorageWriteCall write;
    detail::StorageSyncCall sync;
    const char* expectedError;
};

class StorageFailureTest : public StorageTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(StorageFailureTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const std::filesystem::path target = File("veltraconfig.slsy");
    ASSERT_TRUE(Storage::WriteAllText(target, "the old, complete save"));
    bool written = true;
    {
        const ScopedSystemCalls failing(GetParam().write, GetParam().sync);
        written = Storage::WriteAllText(target, "a new save that never lands");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Storage::ReadAllText(target), "the old, complete save");
    EXPECT_THAT(folder_.EntryNames(), ElementsAre("veltraconfig.slsy"));
    std::string expected = std::string("Storage: ") + GetParam().expectedError;
    // Each expectedError must contain "%s": without it find returns npos and replace throws
    // std::out_of_range.
    expected.replace(expected.find("%s"), 2, target.string());
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Error, expected)));
}

INSTANTIATE_TEST_SUITE_P(Disks, StorageFailureTest,
                         testing::Values(FailureCase{"DiskFullHalfwayThrough", &WriteHalfThenDiskFull, nullptr,
                                                     "could not write '%s': No space left on device."},
                                         FailureCase{"WriteIoError", &WriteFailsWithIoError, nullptr,
                                                     "could not write '%s': Input/output error."},
                                         FailureCase{"WriteMakesNoProgress", &WriteMakesNoProgress, nullptr,
                                                     "could not write '%s': Input/output error."},
                                         FailureCase{"FlushIoError", nullptr, &SyncFailsWithIoError,
                                                     "could not flush to disk '%s': Input/output error."}),
                         [](const auto& test) { return std::string(test.param.name); });

// Every other call is interrupted by a signal, and the rest write at most 7 bytes.
ssize_t WriteInterruptedAndInDribbles(int fd, const void* data, std::size_t size) {
    // Static, so that the turn is remembered between calls. It is flipped before it is tested,
    // which makes the very first call an interrupted one.
    static bool interrupt = false;
    interrupt = !interrupt;
    if (interrupt) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, data, std::min<std::size_t>(size, 7));
}

TEST_F(StorageTest, InterruptedAndPartialWritesStillWriteEverything) {
    // If offered whole, 1000 bytes at 7 a time take 143 successful calls, the last with 6 bytes,
    // and as many interrupted ones. A loop that gave up on EINTR or lost its offset would return
    // false or change the text.
    const std::string text(1000, 'x');
    {
        const ScopedSystemCalls dribbling(&WriteInterruptedAndInDribbles, nullptr);
        ASSERT_TRUE(Storage::WriteAllText(File(), text));
        ASSERT_TRUE(Storage::AppendAllText(File(), "tail"));
    }
    EXPECT_EQ(Storage::ReadAllText(File()), text + "tail");
}

TEST_F(StorageTest, AFolderThatCannotBeFlushedIsReportedAfterTheFileWasReplaced) {
    {
        const ScopedSystemCalls failing(nullptr, &SyncFailsForFolders);
        EXPECT_FALSE(Storage::WriteAllText(File(), "new"));
    }
    // The rename already happened; the caller learns the text may not survive a power loss.
    EXPECT_EQ(Storage::ReadAllText(File()), "new");
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Error,
                                                  "Storage: could not flush the folder to disk after "
                                                  "replacing '" +
                                                      File().string() + "': Input/output error.")));
}

TEST_F(StorageTest, ADiskFullAppendIsReported) {
    // The file starts with content, so the test can show that a failed append leaves what was
    // there.
    WriteDirectly(File(), "kept\n");
    {
        const ScopedSystemCalls failing(&WriteFailsWithIoError, nullptr);
        EXPECT_FALSE(Storage::AppendAllText(File(), "lost"));
    }
    EXPECT_EQ(Storage::ReadAllText(File()), "kept\n");
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Error, HasSubstr("could not append to"))));
}

TEST_F(StorageTest, AFailureThatRepeatsIsSaidOnceAndThenItsCount) {
    {
        const ScopedSystemCalls failing(&WriteFailsWithIoError, nullptr);
        // All 807 failures concern the same path and reason, so they count as one repeating
        // failure and log a single error.
        for (int i = 0; i < 807; ++i) EXPECT_FALSE(Storage::WriteAllText(File(), "lost"));
    }
    EXPECT_EQ(log_.Messages(LogType::Error).size(), 1u) << log_;
    log_.Clear();

    // A successful write to the same path ends the run of failures. Its count comes as a warning,
    // not an error, and 807 includes the failure that was already logged.
    ASSERT_TRUE(Storage::WriteAllText(File(), "kept"));
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Warning, HasSubstr("(807 times, until it was written again)"))));
}

TEST_F(StorageTest, AFailureStillRepeatingAtTheEndIsCountedThen) {
    WriteDirectly(folder_ / "blocker", "a file where a folder should be");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Storage::AppendAllText(folder_ / "blocker" / "log.txt", "x"));
    // Drops the error logged by the first failure, so that the summary is the one line left to
    // match.
    log_.Clear();

    // Called here because the fixture's destructor would make the report too late for the test to
    // see it.
    Storage::ReportRepeatedFailures();

    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Error, HasSubstr("(3 times in all)"))));
}

// ---- What a killed write leaves behind ----------------------------------------------------

TEST_F(StorageTest, LeftOverTemporaryFilesOfTheGivenNamesAreRemoved) {
    // Two of the six names fit: a given name, ".tmp-" and six more characters. The others must
    // stay: the real file, a temporary file of a name not asked for, and two whose ending is too
    // long or empty.
    for (const char* name : {"veltraconfig.slsy.tmp-a1B2c3", "settings.json.tmp-XyZ123", "settings.json",
                             "other.txt.tmp-abcdef", "settings.json.tmp-toolongname", "settings.json.tmp-"})
        WriteDirectly(File(name), "x");

    EXPECT_EQ(Storage::RemoveLeftOverTemporaryFiles(folder_.Path(), {"veltraconfig.slsy", "settings.json"}), 2);

    EXPECT_THAT(folder_.EntryNames(), testing::UnorderedElementsAre("settings.json", "other.txt.tmp-abcdef",
                                                                    "settings.json.tmp-toolongname",
                                                                    "settings.json.tmp-"));
}

TEST_F(StorageTest, AMissingFolderHasNoLeftOversToRemove) {
    EXPECT_EQ(Storage::RemoveLeftOverTemporaryFiles(File("missing"), {"settings.json"}), 0);
    EXPECT_TRUE(log_.Empty()) << log_;
}

// ---- A process killed while writing ------------------------------------------------------

constexpr std::size_t LargeFileSize = 4 * 1024 * 1024;

// Generation n: a first line naming n, then filler that also depends on n, so any mix of
// two generations (or a cut-off one) differs from every full generation.
std::string Generation(int n) {
    // The closing resize cuts the last filler short, so all generations have the same size and a
    // mix cannot be recognised by its length.
    std::string text = "generation " + std::to_string(n) + "\n";
    const std::string filler = "gen" + std::to_string(n) + "-payload-";
    while (text.size() < LargeFileSize) {
        text += filler;
    }
    text.resize(LargeFileSize);
    return text;
}

// Reads the number from the first line, then builds that generation again and compares the whole
// text. The header alone proves little, as a torn file may well start with a good first line.
std::optional<int> GenerationOf(const std::string& text) {
    int n = -1;
    if (std::sscanf(text.c_str(), "generation %d\n", &n) != 1 || n < 0 || text != Generation(n)) {
        return std::nullopt;
    }
    return n;
}

// Forks a child that rewrites target with generation 1, 2, 1, 2, ... (made up front, so
// the child spends its time writing) and says on a pipe when it starts each write. The
// child is killed with SIGKILL `extraMicroseconds` after it announced write number
// `writes`, so the kills land at varying points of a write.
void KillWhileRewriting(const std::filesystem::path& target, int writes, int extraMicroseconds) {
    // Built before the fork, so the child inherits both texts ready made.
    const std::string generations[] = {Generation(1), Generation(2)};
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // The child never leaves this loop except through _exit, which skips destructors.
        // Otherwise it would clean up the folder it shares with the parent and go on running tests
        // as a second process.
        for (std::size_t n = 0;; ++n) {
            const char starting = 1;
            if (::write(pipeFds[1], &starting, 1) != 1 || !Storage::WriteAllText(target, generations[n % 2])) {
                ::_exit(2);
            }
        }
    }
    ::close(pipeFds[1]);
    // The parent has closed its own writing end, so a child that dies early makes read return 0
    // instead of blocking for ever.
    for (int i = 0; i < writes; ++i) {
        char starting = 0;
        ASSERT_EQ(::read(pipeFds[0], &starting, 1), 1) << "the writing child stopped early";
    }
    ::usleep(static_cast<useconds_t>(extraMicroseconds));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    // Tells the parent's kill from a child that left through _exit(2) because a write had failed.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
}

TEST_F(StorageTest, AWriterKilledMidWriteLeavesTheOldOrTheNewFileNeverAMix) {
    const std::filesystem::path target = File("veltraconfig.slsy");
    // Generation 0 is never written by the child, so finding it later means that no replacement
    // had yet taken place.
    ASSERT_TRUE(Storage::WriteAllText(target, Generation(0)));
    for (int kill = 0; kill < 16; ++kill) {
        // Cycles through 1, 2 and 3 announced writes with a delay that wraps below 4000
        // microseconds. Round 11, for example, waits for write 3 and then 4367 % 4000 = 367
        // microseconds. Each round starts from the file that the previous one left.
        const int writes = 1 + kill % 3;
        const int extraMicroseconds = (kill * 397) % 4000;
        KillWhileRewriting(target, writes, extraMicroseconds);
        const std::optional<std::string> text = Storage::ReadAllText(target);
        ASSERT_TRUE(text.has_value());
        // The check is for any whole generation, since the kill may land before or after a
        // replacement. Leftover temporary files are not checked: a killed process has no chance to
        // remove its own.
        EXPECT_NE(GenerationOf(*text), std::nullopt) << "torn file after a kill " << extraMicroseconds
                                                     << " us into write " << writes << ", size " << text->size();
    }
}

}  // namespace
}  // namespace Veltra
