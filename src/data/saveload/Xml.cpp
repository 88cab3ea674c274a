/*
 * Saves and loads a record through a file of separately encoded lines. A save goes from record to
 * XML text, to lines, to the encoder, to one file write, and a load takes the same path backwards.
 * Both calls first store their file name and encoder in members that Path and Encoder read, so one
 * object must not serve two calls at once. A failed step throws, and the catch block of the call
 * logs it and returns false.
 */
#include "data/saveload/Xml.h"

#include <filesystem>
#include <vector>

#include "core/extensions/ExceptionExtensions.h"
#include "data/saveload/SLPath.h"
#include "data/saveload/SaveFileReader.h"
#include "data/saveload/SaveLoadException.h"
#include "platform/system/Storage.h"

namespace General::SaveLoad {

namespace {

// A final newline ends the last line without opening an empty one: "a\n\nb\n" gives "a", "" and
// "b". Empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Puts a newline after the last line as well, so "a" split and joined again comes back as "a\n".
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text.append(line).push_back('\n');
    }
    return text;
}

}  // namespace

bool Xml::TrySave(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                  PlayerPrefsMode /*playerPrefsMode*/) {
    fileName_ = fileName;
    encryption_ = encryption;
    try {
        const std::filesystem::path path = Path();
        std::vector<std::string> lines = SplitLines(data.WriteXml());
        Encoder().Encode(lines);
        if (!Veltra::Storage::WriteAllLines(path, lines)) {
            throw SaveLoadException("Xml: could not save '" + path.string() + "'; the previous file is kept.");
        }
        return true;
    } catch (const std::exception& exception) {
        Extensions::ExceptionExtensions::Debug(exception);
        return false;
    }
}

bool Xml::TryLoad(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                  PlayerPrefsMode /*playerPrefsMode*/) {
    fileName_ = fileName;
    encryption_ = encryption;
    try {
        const std::filesystem::path path = Path();
        if (!Veltra::Storage::Exists(path)) {
            throw SaveLoadException("Xml: there is no file '" + path.string() + "' to load.");
        }
        std::vector<std::string> decoded;
        // Decoding fills a list of its own, and the record is not touched until that has
        // succeeded.
        if (!Encoder().Decode(SaveFileReader::ReadAllLines(path), decoded)) {
            throw SaveLoadException("Xml: '" + path.string() + "' could not be decoded; it is left as it is.");
        }
        data.ReadXml(JoinLines(decoded));
        return true;
    } catch (const std::exception& exception) {
        Extensions::ExceptionExtensions::Debug(exception);
        return false;
    }
}

// Throws instead of returning an empty path, so both calls can use the result unchecked.
std::filesystem::path Xml::Path() const {
    std::filesystem::path path = SLPath::GetPath(fileName_);
    if (path.empty()) {
        throw SaveLoadException("Xml: there is no data folder for '" + fileName_ +
                                "': no engine is running and none was set.");
    }
    return path;
}

IEncryption& Xml::Encoder() const {
    if (encryption_ == nullptr) {
        throw SaveLoadException("Xml: '" + fileName_ + "' names an encoding that does not exist.");
    }
    return *encryption_;
}

}  // namespace General::SaveLoad
