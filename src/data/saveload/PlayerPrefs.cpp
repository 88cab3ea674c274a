/*
 * Stores a record in the settings store and reads it back, either as one encoded JSON text or as
 * one text per field. The public methods pick the layout by mode and hand over to four private
 * ones. Those work inside a try block, so a missing store, a bad text or a failed disk write is
 * thrown, logged and turned into false. The per-field pair shares playerPrefsDatas_, rebuilt in
 * each call, which gives both directions the same keys.
 */
#include "data/saveload/PlayerPrefs.h"

#include <string>

#include "core/extensions/ExceptionExtensions.h"
#include "data/saveload/SaveLoadException.h"
#include "platform/core/Engine.h"
#include "platform/system/Log.h"
#include "platform/system/Settings.h"

namespace General::SaveLoad {

namespace {

std::string ModeText(PlayerPrefsMode mode) { return std::to_string(static_cast<int>(mode)); }

// Runs after the entries are set, so a throw here makes the save false while the store keeps the
// new texts; nothing is rolled back.
void RequireSaved(const Veltra::Settings& store, std::string_view fileName) {
    if (!store.Save()) {
        throw SaveLoadException("PlayerPrefs: '" + std::string(fileName) +
                                "' is in the settings store but the store could not be written to disk.");
    }
}

IEncryption& RequirePrefsEncoder(IEncryption* encryption, std::string_view fileName) {
    if (encryption == nullptr) {
        throw SaveLoadException("PlayerPrefs: '" + std::string(fileName) + "' names an encoding that does not exist.");
    }
    return *encryption;
}

}  // namespace

bool PlayerPrefs::TrySave(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                          PlayerPrefsMode playerPrefsMode) {
    switch (playerPrefsMode) {
        case PlayerPrefsMode::PlayerPrefsToJson:
            return SaveAsJson(data, fileName, encryption);
        case PlayerPrefsMode::PlayerPrefs:
            return SaveFields(data, fileName);
    }
    // Reached when the number matches neither enumerator, such as a mode of 2 cast from an int;
    // nothing has touched the store by then.
    Veltra::Log::Warning("PlayerPrefs: '" + std::string(fileName) + "' names the unknown mode " +
                         ModeText(playerPrefsMode) + "; it is not saved.");
    return false;
}

bool PlayerPrefs::TryLoad(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                          PlayerPrefsMode playerPrefsMode) {
    switch (playerPrefsMode) {
        case PlayerPrefsMode::PlayerPrefsToJson:
            return LoadAsJson(data, fileName, encryption);
        case PlayerPrefsMode::PlayerPrefs:
            return LoadFields(data, fileName);
    }
    Veltra::Log::Warning("PlayerPrefs: '" + std::string(fileName) + "' names the unknown mode " +
                         ModeText(playerPrefsMode) + "; it is not loaded.");
    return false;
}

Veltra::Settings& PlayerPrefs::Store() const {
    if (settings_ != nullptr) {
        return *settings_;
    }
    if (!Veltra::Engine::Exists()) {
        throw SaveLoadException("PlayerPrefs: there is no settings store: no engine is running and none was given.");
    }
    return Veltra::Engine::Current().GetSettings();
}

bool PlayerPrefs::SaveAsJson(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption) {
    try {
        Veltra::Settings& store = Store();
        // The encoder check, the JSON and the encoding come before SetString runs, so a throw from
        // one of them leaves the old entry as it was.
        store.SetString(fileName, RequirePrefsEncoder(encryption, fileName).Encode(data.WriteJson()));
        RequireSaved(store, fileName);
        return true;
    } catch (const std::exception& exception) {
        Extensions::ExceptionExtensions::Debug(exception);
        return false;
    }
}

bool PlayerPrefs::LoadAsJson(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption) {
    try {
        const std::string text = Store().GetString(fileName);
        std::string decoded;
        RequirePrefsEncoder(encryption, fileName).Decode(text, decoded);
        data.ReadJson(decoded);
        return true;
    } catch (const std::exception& exception) {
        Extensions::ExceptionExtensions::Debug(exception);
        // SerializedRecord assigns its record after a complete read, so without this reset a
        // failed load would leave the caller's old values in place.
        data.Reset();
        return false;
    }
}

// An entry is made even for a field without text, with an empty value, so index i means the same
// field in both lists. With the type name "int", file "save" and field "coins" the key is
// "int/save/coins".
std::vector<FieldText> PlayerPrefs::BuildPlayerPrefsDatas(ISerializedRecord& data, std::string_view fileName) {
    std::vector<FieldText> fields = data.PersistedFieldTexts();
    playerPrefsDatas_.clear();
    playerPrefsDatas_.reserve(fields.size());
    for (const FieldText& field : fields) {
        std::string key = field.typeName + Separator + std::string(fileName) + Separator + field.name;
        playerPrefsDatas_.push_back(PlayerPrefsData{std::move(key), field.text.value_or("")});
    }
    return fields;
}

bool PlayerPrefs::SaveFields(ISerializedRecord& data, std::string_view fileName) {
    try {
        Veltra::Settings& store = Store();
        const std::vector<FieldText> fields = BuildPlayerPrefsDatas(data, fileName);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Whether there is a text is asked of fields, since playerPrefsDatas_ shows a missing
            // text and an empty one alike.
            if (fields[i].text) {
                store.SetString(playerPrefsDatas_[i].kay, playerPrefsDatas_[i].value);
            } else {
                Veltra::Log::Warning("PlayerPrefs: the field '" + fields[i].name + "' (" + fields[i].typeName +
                                     ") of '" + std::string(fileName) + "' has no text form; it is not stored.");
            }
        }
        RequireSaved(store, fileName);
        return true;
    } catch (const std::exception& exception) {
        Extensions::ExceptionExtensions::Debug(exception);
        return false;
    }
}

bool PlayerPrefs::LoadFields(ISerializedRecord& data, std::string_view fileName) {
    try {
        const Veltra::Settings& store = Store();
        // Called for its keys; the current values it also collects are not used here.
        BuildPlayerPrefsDatas(data, fileName);
        std::vector<FieldText> stored;
        for (const PlayerPrefsData& entry : playerPrefsDatas_) {
            if (store.HasKey(entry.kay)) {
                // Searching from the end finds the field name even when the file name holds
                // separators: "int/a/b/coins" gives "coins".
                const std::string name = entry.kay.substr(entry.kay.rfind(Separator) + 1);
                stored.push_back(FieldText{name, {}, store.GetString(entry.kay)});
            }
        }
        for (const std::string& problem : data.ApplyFieldTexts(stored)) {
            Veltra::Log::Warning("PlayerPrefs: " + problem);
        }
        return true;
    } catch (const std::exception& exception) {
        // There is no reset here as in LoadAsJson, so the record keeps what it held.
        Extensions::ExceptionExtensions::Debug(exception);
        return false;
    }
}

}  // namespace General::SaveLoad
