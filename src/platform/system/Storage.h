#pragma once
// Whole-file reads and writes of the files the game keeps between runs.
//
// Paths are used as given (callers join names onto the data folder). A write creates the
// missing folders above its file. Whole-file writes are atomic and durable: the text goes
// to a temporary file beside the target, is flushed to disk and renamed over the target,
// so after a crash or power loss the target holds either all of the old text or all of
// the new, never a mix. Failures are logged as one Error line naming the file and the
// system's reason and reported by the result; nothing is retried blindly, and a failed
// write leaves the old file as it was. The same failure on the same file is said once and
// then counted: the count is said when that file is written again, or by
// ReportRepeatedFailures at the end of the run. Reading a file that does not exist is not an error
// (first runs have none): the result is empty and nothing is logged.
//
// Safe to call from any thread; two threads writing the same file at once each write a
// complete file, and the last rename wins.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Veltra {

class Storage {
public:
    // Whether a regular file (or a link to one) is there.
    static bool Exists(const std::filesystem::path& path);

    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // Split at "\n"; a "\r" before it is dropped, and a final line break does not add an
    // empty last line: "a\r\nb\n" gives {"a", "b"}, an empty file gives {}.
    static std::optional<std::vector<std::string>> ReadAllLines(const std::filesystem::path& path);

    // Replace the whole file. New files get mode 0644; a replaced file keeps its mode.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Every line followed by "\n", so ReadAllLines gives the same lines back.
    static bool WriteAllLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

    // Add to the end of the file, creating it when missing. Meant for log files: not atomic
    // (a crash may leave part of the text) and not flushed to disk.
    static bool AppendAllText(const std::filesystem::path& path, std::string_view text);

    // True when no file is left there, also when there was none. Refuses folders.
    static bool Delete(const std::filesystem::path& path);

    // Removes what a write killed halfway left behind: the temporary files ("<name>.tmp-"
    // and six characters) of the given file names in the folder. Only for a folder no other
    // running game writes into, at start, before anything writes there. Returns how many.
    static int RemoveLeftOverTemporaryFiles(const std::filesystem::path& folder,
                                            const std::vector<std::string_view>& names);

    // One line for each failure that happened more than once and was not followed by a
    // good write of its file, with its count; then forgets them.
    static void ReportRepeatedFailures();
};

// Test seam, not for game code: the system calls through which Storage writes file data and
// flushes files and folders to disk, so tests can make them fail the way a full or failing
// disk does (ENOSPC, EIO) without one. Each exchange returns the call it replaces; nullptr
// puts the real system call back.
namespace detail {

using StorageWriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
using StorageSyncCall = int (*)(int fd);

StorageWriteCall ExchangeStorageWriteCall(StorageWriteCall call);
StorageSyncCall ExchangeStorageSyncCall(StorageSyncCall call);

}  // namespace detail

}  // namespace Veltra
