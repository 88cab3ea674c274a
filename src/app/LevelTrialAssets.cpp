/*
 * Builds a temporary folder of symbolic links that stands in for the assets folder, and points the
 * engine's resources at it until the object is destroyed. The constructor fills folder_ only once
 * the links are complete, so an empty folder_ marks a failed build, and Write and ListOnly then
 * return false with the constructor's error still in place. Write turns the linked folders on its
 * path into real ones before it puts a file there, and ListOnly goes through Write.
 */
#include "app/LevelTrialAssets.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "destruction/LevelList.h"
#include "platform/system/Resources.h"
#include "platform/system/Storage.h"

namespace Ferrox {

namespace {

bool LinkEntries(const std::filesystem::path& from, const std::filesystem::path& into, std::error_code& error) {
    // A folder that cannot be opened gives an empty loop, so the return after it is what reports
    // that error.
    for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
        // The target is absolute because a relative one would be looked up from the link's own
        // folder.
        std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), into / entry.path().filename(), error);
        if (error) return false;
    }
    return !error;
}

}  // namespace

LevelTrialAssets::LevelTrialAssets() : shipped_(std::filesystem::absolute(Veltra::Resources::Folder())) {
    // mkdtemp puts the made name over the six X in this very string, so it has to be a writable
    // buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "ferrox-level-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error_ = fmt::format("no temporary folder could be made in {}", std::filesystem::temp_directory_path().string());
        return;
    }
    const std::filesystem::path made = pattern;
    std::error_code error;
    if (!LinkEntries(shipped_, made, error)) {
        error_ = fmt::format("the assets folder {} could not be linked: {}", shipped_.string(), error.message());
        // Comes after the message is formatted, since this call overwrites error.
        std::filesystem::remove_all(made, error);
        return;
    }
    folder_ = made;
    Veltra::Resources::SetFolder(folder_);
}

LevelTrialAssets::~LevelTrialAssets() {
    if (!Made()) return;
    Veltra::Resources::SetFolder(shipped_);
    // Removes the links, never what they point at.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// A linked folder becomes a real one holding links to what the shipped one holds, so that a
// file written into it leaves the shipped folder as it is.
bool LevelTrialAssets::MakeReal(const std::filesystem::path& relative) {
    const std::filesystem::path here = folder_ / relative;
    std::error_code error;
    // A folder made real by an earlier Write is no link any more, and create_directories leaves it
    // and its files alone.
    if (!std::filesystem::is_symlink(here, error)) {
        std::filesystem::create_directories(here, error);
    } else {
        std::filesystem::remove(here, error);
        if (!error) std::filesystem::create_directory(here, error);
        if (!error) LinkEntries(shipped_ / relative, here, error);
    }
    if (error) error_ = fmt::format("the folder {} could not be made: {}", here.string(), error.message());
    return !error;
}

bool LevelTrialAssets::Write(const std::filesystem::path& relative, std::string_view bytes) {
    if (!Made()) return false;
    std::filesystem::path folder;
    for (const auto& part : relative.parent_path())
        if (!MakeReal(folder /= part)) return false;
    const std::filesystem::path target = folder_ / relative;
    std::error_code ignored;
    // The entry may still be a link, and writing through it would change the shipped file.
    std::filesystem::remove(target, ignored);
    if (Veltra::Storage::WriteAllText(target, bytes)) return true;
    error_ = fmt::format("{} could not be written", target.string());
    return false;
}

bool LevelTrialAssets::ListOnly(std::string_view resourcePath) {
    return Write(std::string(LevelList::ResourcePath) + ".json",
                 fmt::format("{{\"levels\": [\"{}\"]}}\n", resourcePath));
}

}  // namespace Ferrox
