#include "data/saveload/Json.h"

#include <filesystem>
#include <string>

#include "core/extensions/ExceptionExtensions.h"
#include "data/saveload/SLPath.h"
#include "data/saveload/SaveFileReader.h"
#include "data/saveload/SaveLoadException.h"
#include "platform/system/Storage.h"

namespace General::SaveLoad {

namespace {

std::filesystem::path RequirePath(std::string_view fileName) {
    std::filesystem::path path = SLPath::GetPath(fileName);
    if (path.empty()) {
        throw SaveLoadException("Json: there is no data folder for '" + std::string(fileName) +
                                "': no engine is running and none was set.");
    }
    return path;
}

IEncryption& RequireEncoder(IEncryption* encryption, std::string_view fileName) {
    if (encryption == nullptr) {
        throw SaveLoadException("Json: '" + std::string(fileName) + "' names an encoding that does not exist.");
    }
    return *encryption;
}

}  // namespace

bool Json::TrySave(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                   PlayerPrefsMode /*playerPrefsMode*/) {
    try {
        const std::filesystem::path path = RequirePath(fileName);
        IEncryption& encoder = RequireEncoder(encryption, fileName);
        const std::string encoded = encoder.Encode(data.WriteJson());
        if (!Veltra::Storage::WriteAllText(path, encoded)) {
            throw SaveLoadException("Json: could not save '" + path.string() + "'; the previous file is kept.");
        }
        return true;
    } catch (const std::exception& exception) {
        Extensions::ExceptionExtensions::Debug(exception);
        return false;
    }
}

bool Json::TryLoad(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                   PlayerPrefsMode /*playerPrefsMode*/) {
    try {
        const std::filesystem::path path = RequirePath(fileName);
        if (!Veltra::Storage::Exists(path)) {
            data.Reset();
            return false;
        }
        IEncryption& encoder = RequireEncoder(encryption, fileName);
        const std::string text = SaveFileReader::ReadAllText(path);
        // A text that does not decode leaves `decoded` empty, which the JSON reader refuses.
        std::string decoded;
        encoder.Decode(text, decoded);
        data.ReadJson(decoded);
        return true;
    } catch (const std::exception& exception) {
        Extensions::ExceptionExtensions::Debug(exception);
        data.Reset();
        return false;
    }
}

}  // namespace General::SaveLoad
