/*
 * Loads a file into memory under a size limit and can cut the text into lines. ReadAllLines builds
 * on ReadAllText, so both share the limit and the exceptions.
 */
#include "data/saveload/SaveFileReader.h"

#include <optional>
#include <system_error>

#include "data/saveload/SaveLoadException.h"
#include "platform/system/Storage.h"

namespace General::SaveLoad {

namespace {

void RefuseWhenTooLarge(const std::filesystem::path& path, std::uintmax_t size) {
    if (size > SaveFileReader::MaxFileSize) {
        throw SaveLoadException("SaveFileReader: '" + path.string() + "' is " + std::to_string(size) +
                                " bytes, more than the " + std::to_string(SaveFileReader::MaxFileSize) +
                                " bytes a stored record may have; it is not read.");
    }
}

}  // namespace

std::string SaveFileReader::ReadAllText(const std::filesystem::path& path) {
    std::error_code error;
    // Asking for the size first lets a huge file be refused before memory is taken for it; the
    // error_code form lets a missing file end in the exception below.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw SaveLoadException("SaveFileReader: could not read '" + path.string() + "': " + error.message() + ".");
    }
    RefuseWhenTooLarge(path, size);
    std::optional<std::string> text = Veltra::Storage::ReadAllText(path);
    if (!text) {
        throw SaveLoadException("SaveFileReader: could not read '" + path.string() + "'.");
    }
    // The file may have grown between the size check and the read.
    RefuseWhenTooLarge(path, text->size());
    return std::move(*text);
}

std::vector<std::string> SaveFileReader::ReadAllLines(const std::filesystem::path& path) {
    const std::string text = ReadAllText(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The text "a\r\nb" gives "a" and "b": the first end is 2 and next is 3, then no newline is
    // found and both become 4. A trailing newline adds no empty line, and an empty text gives no
    // lines.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = next;
    }
    return lines;
}

}  // namespace General::SaveLoad
