#pragma once
// The save/load service (see ISaveLoadSystem.h).
//
// Resolving a record type, on its first save or load: read its DataAttribute (none: the
// warning "The attribute was not found.", false, nothing remembered, so the next call tries
// again); copy it into a Data; make the encoder and the back-end it names unless they exist
// (an encoding or back-end value that names none makes nothing); remember the Data under the
// record's type. Later calls use the remembered Data and never read the declaration again.
//
// Then: the back-end of the Data's SaveLoadType (none: a warning and false), its encoder
// (none: the back-end is given nullptr), and the back-end's TrySave or TryLoad with the file
// name, the encoder and the mode (the Data's mode for the settings back-end, PlayerPrefsToJson
// for the file back-ends). Back-ends and encoders are made once each and never removed.

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "data/saveload/Data.h"
#include "data/saveload/IEncryption.h"
#include "data/saveload/ISaveLoad.h"
#include "data/saveload/ISaveLoadSystem.h"
#include "data/saveload/Json.h"

namespace Veltra {
class Settings;
}

namespace General::SaveLoad {

class SaveLoadSystem final : public ISaveLoadSystem {
public:
    // settings: the store of the settings back-end; nullptr: the running engine's.
    // damagedFiles: what the file back-end does with a file it cannot read (see Json.h).
    explicit SaveLoadSystem(Veltra::Settings* settings = nullptr, DamagedFiles damagedFiles = DamagedFiles::SetAside);

    // The Data remembered for a record type, or nullptr while it is unresolved.
    template <typename T>
    const Data* FindData() const {
        const auto found = types_.find(std::type_index(typeid(T)));
        return found == types_.end() ? nullptr : &found->second;
    }
    std::size_t ResolvedTypeCount() const { return types_.size(); }
    bool HasBackEnd(SaveLoadType type) const { return saveLoad_.contains(type); }
    bool HasEncoder(EncryptionType type) const { return encryption_.contains(type); }

protected:
    bool TrySaveRecord(const Declaration& declaration, ISerializedRecord& record) override;
    bool TryLoadRecord(const Declaration& declaration, ISerializedRecord& record) override;

private:
    // The remembered Data of the type, resolving it first when needed; nullptr when the type
    // has no declaration.
    const Data* Resolve(const Declaration& declaration);
    void CreateEncoder(EncryptionType type);
    void CreateBackEnd(SaveLoadType type);
    ISaveLoad* BackEndFor(const Data& data) const;
    IEncryption* EncoderFor(const Data& data) const;
    static PlayerPrefsMode ModeFor(const Data& data);

    std::unordered_map<std::type_index, Data> types_;
    std::unordered_map<SaveLoadType, std::unique_ptr<ISaveLoad>> saveLoad_;
    std::unordered_map<EncryptionType, std::unique_ptr<IEncryption>> encryption_;
    Veltra::Settings* settings_;
    DamagedFiles damagedFiles_;
};

}  // namespace General::SaveLoad
