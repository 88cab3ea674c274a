#pragma once
// The settings-store back-end: keeps a record in the engine's key-value store
// (Veltra::Settings) instead of a file of its own.
//
//   PlayerPrefsToJson: one text entry under the key `fileName`, holding the record's compact
//     JSON, encoded. A missing key reads as the empty text, which fails the load. A failed
//     load sets `data` to the empty record.
//   PlayerPrefs: one text entry per persisted field, in declaration order, keyed
//     "<type name>/<file name>/<field name>" (type names as TypeName.h gives them), holding
//     the field's text form (TextConverter.h); the encoder is not used. A field whose type
//     has no text form is left out with a warning on saving and, should the store hold a
//     value for it, skipped with a warning on loading. Loading sets the fields whose keys
//     the store has, on a copy of the record that then replaces `data`, and gives true
//     whether or not any key was there; a stored text that does not convert is a warning and
//     leaves its field as it was.
// Any other mode gives false both ways.
//
// Saving in either mode also writes the store to its file (Settings::Save), so a true result
// means the record is on disk.
//
// The store is the one given at construction, else the running engine's, looked up at each
// call (engines come and go; the back-end stays).

#include <vector>

#include "data/saveload/ISaveLoad.h"
#include "data/saveload/PlayerPrefsData.h"

namespace Veltra {
class Settings;
}

namespace General::SaveLoad {

class PlayerPrefs final : public ISaveLoad {
public:
    static constexpr char Separator = '/';

    explicit PlayerPrefs(Veltra::Settings* settings = nullptr) : settings_(settings) {}

    bool TrySave(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                 PlayerPrefsMode playerPrefsMode) override;
    bool TryLoad(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                 PlayerPrefsMode playerPrefsMode) override;

    // The entries of the last per-field call, in field order.
    const std::vector<PlayerPrefsData>& PlayerPrefsDatas() const { return playerPrefsDatas_; }

private:
    Veltra::Settings& Store() const;
    // Rebuilds playerPrefsDatas from the record's persisted fields, which it gives back.
    std::vector<FieldText> BuildPlayerPrefsDatas(ISerializedRecord& data, std::string_view fileName);

    bool SaveAsJson(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption);
    bool LoadAsJson(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption);
    bool SaveFields(ISerializedRecord& data, std::string_view fileName);
    bool LoadFields(ISerializedRecord& data, std::string_view fileName);

    Veltra::Settings* settings_;
    std::vector<PlayerPrefsData> playerPrefsDatas_;
};

}  // namespace General::SaveLoad
