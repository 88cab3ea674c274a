#include "data/saveload/Json.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/extensions/ExceptionExtensions.h"
#include "data/saveload/SLPath.h"
#include "data/saveload/SaveFileReader.h"
#include "data/saveload/SaveLoadException.h"
#include "platform/system/DamagedFile.h"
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

// Sets a file that does not decode or parse aside before the first save can replace it,
// and says where in the one warning the failure gives.
void ReadDamageable(ISerializedRecord& data, const std::filesystem::path& path, const std::string& text,
                    IEncryption& encoder, DamagedFiles damagedFiles) {
    try {
        // A text that does not decode leaves `decoded` empty, which the JSON reader refuses.
        std::string decoded;
        encoder.Decode(text, decoded);
        data.ReadJson(decoded);
    } catch (const std::exception& exception) {
        if (damagedFiles == DamagedFiles::LeaveInPlace) {
            throw SaveLoadException("Json: '" + path.string() + "' is damaged (" + exception.what() + ").");
        }
        const std::optional<std::filesystem::path> aside = Veltra::DamagedFile::SetAside(path, "corrupt");
        throw SaveLoadException("Json: '" + path.string() + "' is damaged (" + exception.what() + "); " +
                                (aside ? "it is kept as '" + aside->string() + "'" : "it could not be set aside") +
                                " and the game starts from the defaults.");
    }
}

}  // namespace

bool Json::TrySave(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                   PlayerPrefsMode /*playerPrefsMode*/) {
    try {
        const std::filesystem::path path = RequirePath(fileName);
        IEncryption& encoder = RequireEncoder(encryption, fileName);
        const std::string encoded = encoder.Encode(data.WriteJson());
        // Storage has said why (once, however often it fails); the caller says what it means.
        return Veltra::Storage::WriteAllText(path, encoded);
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
        // A file that cannot be read right now may be fine, so it stays where it is; one
        // that was read and does not decode or parse is damaged.
        const std::string text = SaveFileReader::ReadAllText(path);
        ReadDamageable(data, path, text, encoder, damagedFiles_);
        return true;
    } catch (const std::exception& exception) {
        Extensions::ExceptionExtensions::Debug(exception);
        data.Reset();
        return false;
    }
}

}  // namespace General::SaveLoad
