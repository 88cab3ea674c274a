#pragma once
// Reads a stored record file whole, up to a size that no real save comes near.
//
// A save of the game is a few kilobytes; 16 MiB leaves room for any record while keeping a
// huge or runaway file (a disk error, a file dropped there by mistake) from taking the
// memory of a phone. A larger file is refused unread.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace General::SaveLoad {

class SaveFileReader {
public:
    static constexpr std::uintmax_t MaxFileSize = 16u * 1024u * 1024u;

    // The whole file. Throws SaveLoadException when it is larger than MaxFileSize or cannot
    // be read.
    static std::string ReadAllText(const std::filesystem::path& path);
    // The same, split into lines as Veltra::Storage::ReadAllLines splits them.
    static std::vector<std::string> ReadAllLines(const std::filesystem::path& path);
};

}  // namespace General::SaveLoad
