/*
 * Puts a damaged file aside under a stamped name in its own folder, by renaming or by copying, and
 * then thins out the older ones. Both public methods go through PutAside, which picks a free name,
 * moves or copies, and prunes only once that has worked, so a failure costs no earlier copy.
 */
#include "platform/system/DamagedFile.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/system/Log.h"

namespace Veltra {

namespace {

std::string AsideStampOf(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0. The zero padding keeps all fields at a fixed
    // width, which the sorting by name relies on.
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                       utc.tm_min, utc.tm_sec);
}

// A free name for this second: a second damaged file within it gets "-2", and so on.
std::filesystem::path FreeAsideName(const std::filesystem::path& base) {
    std::error_code ignored;
    std::filesystem::path candidate = base;
    // symlink_status does not follow links, so even a link that leads nowhere counts as a taken
    // name. A look-up that fails counts as free, which ends the loop.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored)); ++n)
        candidate = base.string() + "-" + std::to_string(n);
    return candidate;
}

// The older copies beyond the newest few. The stamps sort as text in time order.
void RemoveOldAsideCopies(const std::filesystem::path& file, const std::string& prefix) {
    std::error_code error;
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error))
        if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    if (copies.size() <= static_cast<std::size_t>(DamagedFile::KeptCopies)) return;
    std::sort(copies.begin(), copies.end());
    // The check above keeps this unsigned subtraction from wrapping. With 5 copies and 3 kept, the
    // surplus is 2, and the first two in order, the oldest, go.
    const std::size_t surplus = copies.size() - static_cast<std::size_t>(DamagedFile::KeptCopies);
    for (std::size_t i = 0; i < surplus; ++i) std::filesystem::remove(copies[i], error);
}

enum class Keep { Move, Copy };

std::optional<std::filesystem::path> PutAside(const std::filesystem::path& file, std::string_view label,
                                              std::chrono::system_clock::time_point now, Keep keep) {
    // The label is part of the prefix, so each label of a file has its own set of kept copies.
    const std::string prefix = file.filename().string() + "." + std::string(label) + "-";
    const std::filesystem::path aside = FreeAsideName(file.parent_path() / (prefix + AsideStampOf(now)));
    std::error_code error;
    if (keep == Keep::Move)
        std::filesystem::rename(file, aside, error);
    else
        std::filesystem::copy_file(file, aside, error);
    if (error) {
        Log::Error("Storage: could not " + std::string(keep == Keep::Move ? "set" : "copy") + " the damaged '" +
                   file.string() + "' aside as '" + aside.string() + "': " + error.message() + ".");
        return std::nullopt;
    }
    // Runs after the new copy is in place, so that one counts towards the limit too.
    RemoveOldAsideCopies(file, prefix);
    return aside;
}

}  // namespace

std::optional<std::filesystem::path> DamagedFile::SetAside(const std::filesystem::path& file, std::string_view label,
                                                           std::chrono::system_clock::time_point now) {
    return PutAside(file, label, now, Keep::Move);
}

std::optional<std::filesystem::path> DamagedFile::CopyAside(const std::filesystem::path& file, std::string_view label,
                                                            std::chrono::system_clock::time_point now) {
    return PutAside(file, label, now, Keep::Copy);
}

}  // namespace Veltra
