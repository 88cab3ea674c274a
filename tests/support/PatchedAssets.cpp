/*
 * Builds a folder of symbolic links to the shipped assets, points the environment variable at it,
 * and swaps single files for texts a test supplies. The constructor links the top-level entries
 * only; Replace walks down to the file's folder, and MakeReal opens up each linked folder on the
 * way, so the write lands in the temporary folder. The destructor puts the variable back.
 */
#include "support/PatchedAssets.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/system/Resources.h"

namespace Veltra::Testing {

namespace {

void LinkEntries(const std::filesystem::path& from, const std::filesystem::path& into) {
    // Targets are absolute because a relative one would be resolved from the link's own folder.
    for (const auto& entry : std::filesystem::directory_iterator(from))
        std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), into / entry.path().filename());
}

}  // namespace

PatchedAssets::PatchedAssets() : shipped_(Resources::Folder()) {
    // Stays empty when the variable was not set, which tells the destructor to unset it again.
    if (const char* previous = std::getenv(Resources::FolderVariable)) previous_ = previous;
    LinkEntries(shipped_, folder_.Path());
    ::setenv(Resources::FolderVariable, folder_.Path().c_str(), 1);
}

PatchedAssets::~PatchedAssets() {
    if (previous_)
        ::setenv(Resources::FolderVariable, previous_->c_str(), 1);
    else
        ::unsetenv(Resources::FolderVariable);
}

// A linked folder becomes a real one holding links to what the shipped one holds.
void PatchedAssets::MakeReal(const std::filesystem::path& relative) {
    const std::filesystem::path here = folder_.Path() / relative;
    if (!std::filesystem::is_symlink(here)) {
        std::filesystem::create_directories(here);
        return;
    }
    // Removes the link alone; the shipped folder it points to is untouched.
    std::filesystem::remove(here);
    std::filesystem::create_directory(here);
    LinkEntries(shipped_ / relative, here);
}

void PatchedAssets::Replace(const std::string& relativePath, const std::string& text) {
    const std::filesystem::path file(relativePath);
    std::filesystem::path folder;
    // Outermost folder first: for "a/b/c.json" this makes "a" real, then "a/b", which by then is a
    // link inside the real "a".
    for (const auto& part : file.parent_path()) MakeReal(folder /= part);
    const std::filesystem::path target = folder_.Path() / file;
    // The link must go before the write, since opening the path through it would overwrite the
    // shipped file.
    std::filesystem::remove(target);
    std::ofstream out(target, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("PatchedAssets: could not write " + target.string());
}

}  // namespace Veltra::Testing
