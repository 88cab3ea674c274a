/*
 * Routes a save or load to the back-end and encoder that the record's declaration names. Both
 * entry points go through Resolve, which on a type's first use builds its Data and creates the
 * objects it needs, and then look those objects up in two maps shared by the record types. Unknown
 * enum values add nothing to the maps, and the later lookups turn that gap into a null pointer.
 */
#include "data/saveload/SaveLoadSystem.h"

#include <optional>
#include <string>

#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/Json.h"
#include "data/saveload/NoneEncryption.h"
#include "data/saveload/PlayerPrefs.h"
#include "data/saveload/Xml.h"
#include "platform/system/Log.h"

namespace General::SaveLoad {

namespace {

// These match the number of cases in the two create switches; they size the maps in advance and do
// not limit them.
constexpr std::size_t BackEndCapacity = 3;
constexpr std::size_t EncoderCapacity = 2;

}  // namespace

SaveLoadSystem::SaveLoadSystem(Veltra::Settings* settings, DamagedFiles damagedFiles)
    : settings_(settings), damagedFiles_(damagedFiles) {
    saveLoad_.reserve(BackEndCapacity);
    encryption_.reserve(EncoderCapacity);
}

bool SaveLoadSystem::TrySaveRecord(const Declaration& declaration, ISerializedRecord& record) {
    const Data* data = Resolve(declaration);
    if (data == nullptr) {
        return false;
    }
    ISaveLoad* backEnd = BackEndFor(*data);
    return backEnd != nullptr && backEnd->TrySave(record, data->fileName, EncoderFor(*data), ModeFor(*data));
}

bool SaveLoadSystem::TryLoadRecord(const Declaration& declaration, ISerializedRecord& record) {
    const Data* data = Resolve(declaration);
    if (data == nullptr) {
        return false;
    }
    ISaveLoad* backEnd = BackEndFor(*data);
    return backEnd != nullptr && backEnd->TryLoad(record, data->fileName, EncoderFor(*data), ModeFor(*data));
}

const Data* SaveLoadSystem::Resolve(const Declaration& declaration) {
    if (const auto found = types_.find(declaration.type); found != types_.end()) {
        return &found->second;
    }
    const std::optional<DataAttribute> attribute = declaration.readAttribute();
    if (!attribute) {
        Veltra::Log::Warning("The attribute was not found.");
        return nullptr;
    }
    Data data = Data::From(*attribute);
    // The encoder and back-end are made before the type is remembered, so if making one throws,
    // the next call resolves the type again.
    CreateEncoder(data.encryptionType);
    CreateBackEnd(data.saveLoadType);
    // The pointer handed out stays valid as more types are added, since unordered_map keeps its
    // elements in place when it rehashes.
    return &types_.emplace(declaration.type, std::move(data)).first->second;
}

void SaveLoadSystem::CreateEncoder(EncryptionType type) {
    if (encryption_.contains(type)) {
        return;
    }
    switch (type) {
        case EncryptionType::None:
            encryption_.emplace(type, std::make_unique<NoneEncryption>());
            break;
        case EncryptionType::Binary:
            encryption_.emplace(type, std::make_unique<BinaryEncryption>());
            break;
    }
}

void SaveLoadSystem::CreateBackEnd(SaveLoadType type) {
    if (saveLoad_.contains(type)) {
        return;
    }
    switch (type) {
        case SaveLoadType::PlayerPrefs:
            // A null settings_ is passed on as it is; PlayerPrefs then asks the running engine for
            // its store.
            saveLoad_.emplace(type, std::make_unique<PlayerPrefs>(settings_));
            break;
        case SaveLoadType::Json:
            saveLoad_.emplace(type, std::make_unique<Json>(damagedFiles_));
            break;
        case SaveLoadType::Xml:
            saveLoad_.emplace(type, std::make_unique<Xml>());
            break;
    }
}

ISaveLoad* SaveLoadSystem::BackEndFor(const Data& data) const {
    const auto found = saveLoad_.find(data.saveLoadType);
    if (found == saveLoad_.end()) {
        // This repeats at each save or load of such a type, because its Data is remembered even
        // without a back-end.
        Veltra::Log::Warning("SaveLoadSystem: '" + data.fileName + "' names the unknown back-end " +
                             std::to_string(static_cast<int>(data.saveLoadType)) + "; nothing is saved or loaded.");
        return nullptr;
    }
    return found->second.get();
}

// A null result is left to the back-end: PlayerPrefs refuses it in JSON mode and ignores it in
// per-field mode.
IEncryption* SaveLoadSystem::EncoderFor(const Data& data) const {
    const auto found = encryption_.find(data.encryptionType);
    return found == encryption_.end() ? nullptr : found->second.get();
}

PlayerPrefsMode SaveLoadSystem::ModeFor(const Data& data) {
    return data.saveLoadType == SaveLoadType::PlayerPrefs ? data.playerPrefsMode : PlayerPrefsMode::PlayerPrefsToJson;
}

}  // namespace General::SaveLoad
