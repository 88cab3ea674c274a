#include "platform/system/Storage.h"

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/Log.h"

namespace Veltra {

// [1] System calls and errors  [2] Atomic replace  [3] Public operations

namespace {

// ---- [1] System calls and errors -------------------------------------------------------

std::atomic<detail::StorageWriteCall> writeCall{&::write};
std::atomic<detail::StorageSyncCall> syncCall{&::fsync};

constexpr mode_t NewFileMode = 0644;

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// A failing disk fails every write the same way, and the on-device log writes a line for
// each line logged, its own failures included: each failure is said the first time only and
// then counted, and the count is said when the file is written again or at the end.
class FailureCounts {
public:
    void Failed(const std::filesystem::path& path, const std::string& line) {
        bool first = false;
        {
            const std::lock_guard lock(mutex_);
            first = ++counts_[path.string()][line] == 1;
        }
        // Outside the lock: the log's own file sink may come back here.
        if (first) Log::Error(line);
    }

    void Succeeded(const std::filesystem::path& path) {
        std::map<std::string, int> repeated;
        {
            const std::lock_guard lock(mutex_);
            const auto found = counts_.find(path.string());
            if (found == counts_.end()) return;
            repeated = std::move(found->second);
            counts_.erase(found);
        }
        for (const auto& [line, count] : repeated)
            if (count > 1) Log::Warning(line + " (" + std::to_string(count) + " times, until it was written again)");
    }

    void ReportAll() {
        std::vector<std::string> repeated;
        {
            const std::lock_guard lock(mutex_);
            // The failures stay known (a count of one), so that the log's own file failing
            // once more while these lines are written does not say the failure anew.
            for (auto& [path, lines] : counts_)
                for (auto& [line, count] : lines)
                    if (count > 1) repeated.push_back(line + " (" + std::to_string(std::exchange(count, 1)) +
                                                      " times in all)");
        }
        for (const std::string& line : repeated) Log::Error(line);
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::map<std::string, int>> counts_;
};

FailureCounts& StorageFailures() {
    static FailureCounts counts;
    return counts;
}

void LogFailure(std::string_view what, const std::filesystem::path& path, int error) {
    StorageFailures().Failed(path, "Storage: " + std::string(what) + " '" + path.string() + "': " + Reason(error) + ".");
}

// Writes all of text, resuming after partial writes and interrupting signals.
// Returns 0 or the error that stopped it.
int WriteAll(int fd, std::string_view text) {
    const detail::StorageWriteCall write = writeCall.load();
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            // No progress and no error: going round again would spin forever.
            return EIO;
        }
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// Reads to the end of the file, resuming after interrupting signals.
// Returns 0 or the error that stopped it.
int ReadAll(int fd, std::string& text) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return errno;
        }
        if (count == 0) {
            return 0;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

int Sync(int fd) {
    // Not retried on failure: after a failed flush the kernel may already have dropped the
    // dirty pages, so a second flush can "succeed" without the data being on disk.
    return syncCall.load()(fd) == 0 ? 0 : errno;
}

// Closing a written file can report a delayed write error. EINTR is not one: the file is
// closed either way on Linux, and closing again could close someone else's file.
int Close(int fd) { return ::close(fd) == 0 || errno == EINTR ? 0 : errno; }

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool CreateFolderFor(const std::filesystem::path& path) {
    const std::filesystem::path folder = FolderOf(path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        StorageFailures().Failed(path, "Storage: could not create the folder '" + folder.string() + "' for '" +
                                    path.string() + "': " + error.message() + ".");
        return false;
    }
    return true;
}

// ---- [2] Atomic replace ----------------------------------------------------------------

mode_t ModeForReplacement(const std::filesystem::path& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
    }
    return NewFileMode;
}

// Makes the rename itself durable; without it a power loss can bring back the old name.
int SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = Sync(fd);
    // Some file systems cannot flush folders; they have nothing to flush then.
    if (error == EINVAL) {
        error = 0;
    }
    ::close(fd);
    return error;
}

// The temporary file, from creation to being renamed over the target. Removed again if
// anything fails on the way, so failures leave no litter beside the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        std::string name = target.string() + ".tmp-XXXXXX";
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        error_ = fd_ < 0 ? errno : 0;
        created_ = fd_ >= 0;
        path_ = name;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (created_ && !renamed_) {
            ::unlink(path_.c_str());
        }
    }

    int Error() const { return error_; }
    int Fd() const { return fd_; }
    const std::filesystem::path& Path() const { return path_; }

    int CloseFile() {
        const int error = Close(fd_);
        fd_ = -1;
        return error;
    }
    void MarkRenamed() { renamed_ = true; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    int error_ = 0;
    bool created_ = false;
    bool renamed_ = false;
};

bool ReplaceAtomically(const std::filesystem::path& path, std::string_view text) {
    if (!CreateFolderFor(path)) {
        return false;
    }
    TemporaryFile temporary(path);
    if (temporary.Error() != 0) {
        LogFailure("could not create a temporary file to write", path, temporary.Error());
        return false;
    }
    if (::fchmod(temporary.Fd(), ModeForReplacement(path)) != 0) {
        LogFailure("could not set the mode of a temporary file for", path, errno);
        return false;
    }
    if (const int error = WriteAll(temporary.Fd(), text); error != 0) {
        LogFailure("could not write", path, error);
        return false;
    }
    if (const int error = Sync(temporary.Fd()); error != 0) {
        LogFailure("could not flush to disk", path, error);
        return false;
    }
    if (const int error = temporary.CloseFile(); error != 0) {
        LogFailure("could not finish writing", path, error);
        return false;
    }
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) {
        LogFailure("could not replace", path, errno);
        return false;
    }
    temporary.MarkRenamed();
    if (const int error = SyncFolder(FolderOf(path)); error != 0) {
        // The new text is in place but may not survive a power loss; the caller should know.
        LogFailure("could not flush the folder to disk after replacing", path, error);
        return false;
    }
    StorageFailures().Succeeded(path);
    return true;
}

// ---- [3] Public operations -------------------------------------------------------------

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = next;
    }
    return lines;
}

}  // namespace

bool Storage::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Storage::ReadAllText(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            LogFailure("could not open", path, errno);
        }
        return std::nullopt;
    }
    std::string text;
    const int error = ReadAll(fd, text);
    ::close(fd);
    if (error != 0) {
        LogFailure("could not read", path, error);
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<std::string>> Storage::ReadAllLines(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadAllText(path);
    if (!text) {
        return std::nullopt;
    }
    return SplitLines(*text);
}

bool Storage::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    return ReplaceAtomically(path, text);
}

bool Storage::WriteAllLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text.append(line).push_back('\n');
    }
    return ReplaceAtomically(path, text);
}

bool Storage::AppendAllText(const std::filesystem::path& path, std::string_view text) {
    if (!CreateFolderFor(path)) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, NewFileMode);
    if (fd < 0) {
        LogFailure("could not open for appending", path, errno);
        return false;
    }
    int error = WriteAll(fd, text);
    if (const int closeError = Close(fd); error == 0) {
        error = closeError;
    }
    if (error != 0) {
        LogFailure("could not append to", path, error);
        return false;
    }
    StorageFailures().Succeeded(path);
    return true;
}

namespace {

constexpr std::string_view TemporarySuffix = ".tmp-";
// mkostemp's "XXXXXX".
constexpr std::size_t TemporaryTailLength = 6;

bool IsTemporaryFileOf(std::string_view file, const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        if (file.size() == name.size() + TemporarySuffix.size() + TemporaryTailLength && file.starts_with(name) &&
            file.substr(name.size(), TemporarySuffix.size()) == TemporarySuffix)
            return true;
    }
    return false;
}

}  // namespace

int Storage::RemoveLeftOverTemporaryFiles(const std::filesystem::path& folder,
                                          const std::vector<std::string_view>& names) {
    std::error_code error;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !IsTemporaryFileOf(file, names)) continue;
        if (::unlink(entry.path().c_str()) == 0) {
            ++removed;
        } else {
            LogFailure("could not remove the left-over temporary file", entry.path(), errno);
        }
    }
    if (removed > 0)
        Log::Info("Storage: removed " + std::to_string(removed) + " temporary " + (removed == 1 ? "file" : "files") +
                  " an interrupted write had left in '" + folder.string() + "'.");
    return removed;
}

void Storage::ReportRepeatedFailures() { StorageFailures().ReportAll(); }

bool Storage::Delete(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status)) {
        return true;
    }
    if (std::filesystem::is_directory(status)) {
        Log::Error("Storage: could not delete '" + path.string() + "': it is a folder, not a file.");
        return false;
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        LogFailure("could not delete", path, errno);
        return false;
    }
    return true;
}

namespace detail {

StorageWriteCall ExchangeStorageWriteCall(StorageWriteCall call) {
    return writeCall.exchange(call != nullptr ? call : &::write);
}

StorageSyncCall ExchangeStorageSyncCall(StorageSyncCall call) {
    return syncCall.exchange(call != nullptr ? call : &::fsync);
}

}  // namespace detail

}  // namespace Veltra
