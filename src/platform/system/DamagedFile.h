#pragma once
// Setting a file aside that the game cannot read, before anything replaces it.
//
// A damaged save may still hold most of a player's progress, and someone (the player, or
// whoever answers their mail) may be able to mend it by hand; the first save after it
// would otherwise write defaults over it. The file is renamed beside itself with the label
// and the time (UTC) in its name, "veltraconfig.slsy.corrupt-20250104-151200", so several
// damaged files in a row do not replace each other, and only the newest few are kept, so a
// file that is damaged at every launch does not fill the disk.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Veltra {

class DamagedFile {
public:
    static constexpr int KeptCopies = 3;

    DamagedFile() = delete;

    // The path the file now has, or nothing when it could not be moved (logged as an
    // Error; the file is then where it was).
    static std::optional<std::filesystem::path> SetAside(
        const std::filesystem::path& file, std::string_view label,
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
    // As SetAside, but the file stays where it is and a copy goes aside under the same
    // name: for a file the game could mend and use, which the next save replaces.
    static std::optional<std::filesystem::path> CopyAside(
        const std::filesystem::path& file, std::string_view label,
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
};

}  // namespace Veltra
