#pragma once
// How a record type is stored: under which name, by which back-end, with which encoding.
//
// A record type declares it once, next to the type, by specialising DataAttributeOf:
//
//     template <> struct General::DataAttributeOf<Ferrox::ProjectData> {
//         static constexpr DataAttribute value{"veltraconfig.slsy", SaveLoadType::Json, EncryptionType::Binary};
//     };
//
// The save/load service reads it on the first save or load of the type and remembers it, so
// it is read once per process. A type without a declaration cannot be saved or loaded: the
// service says "The attribute was not found." and refuses.
//
// The constructors leave what they are not given at: Json, None, PlayerPrefsToJson.

#include <concepts>
#include <string_view>

#include "data/saveload/EncryptionType.h"
#include "data/saveload/PlayerPrefsMode.h"
#include "data/saveload/SaveLoadType.h"

namespace General {

class DataAttribute {
public:
    constexpr explicit DataAttribute(std::string_view fileName)
        : DataAttribute(fileName, General::SaveLoadType::Json) {}
    constexpr DataAttribute(std::string_view fileName, General::SaveLoadType saveLoadType)
        : DataAttribute(fileName, saveLoadType, General::EncryptionType::None) {}
    constexpr DataAttribute(std::string_view fileName, General::SaveLoadType saveLoadType,
                            General::EncryptionType encryptionType)
        : DataAttribute(fileName, saveLoadType, encryptionType, General::PlayerPrefsMode::PlayerPrefsToJson) {}
    constexpr DataAttribute(std::string_view fileName, General::SaveLoadType saveLoadType,
                            General::EncryptionType encryptionType, General::PlayerPrefsMode playerPrefsMode)
        : fileName_(fileName),
          saveLoadType_(saveLoadType),
          encryptionType_(encryptionType),
          playerPrefsMode_(playerPrefsMode) {}

    constexpr std::string_view FileName() const { return fileName_; }
    constexpr General::SaveLoadType SaveLoadType() const { return saveLoadType_; }
    constexpr General::EncryptionType EncryptionType() const { return encryptionType_; }
    constexpr General::PlayerPrefsMode PlayerPrefsMode() const { return playerPrefsMode_; }

private:
    std::string_view fileName_;
    General::SaveLoadType saveLoadType_;
    General::EncryptionType encryptionType_;
    General::PlayerPrefsMode playerPrefsMode_;
};

// The declaration of T, when it has one (see above).
template <typename T>
struct DataAttributeOf {};

template <typename T>
concept HasDataAttribute = requires {
    { DataAttributeOf<T>::value } -> std::convertible_to<DataAttribute>;
};

}  // namespace General
