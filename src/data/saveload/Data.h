#pragma once
// The save/load service's own copy of a record type's declaration (DataAttribute), made on
// the type's first save or load.

#include <string>

#include "data/saveload/DataAttribute.h"

namespace General::SaveLoad {

struct Data {
    std::string fileName;
    SaveLoadType saveLoadType = SaveLoadType::Json;
    EncryptionType encryptionType = EncryptionType::None;
    PlayerPrefsMode playerPrefsMode = PlayerPrefsMode::PlayerPrefsToJson;

    static Data From(const DataAttribute& attribute) {
        return Data{std::string(attribute.FileName()), attribute.SaveLoadType(), attribute.EncryptionType(),
                    attribute.PlayerPrefsMode()};
    }
};

}  // namespace General::SaveLoad
