#pragma once
// A back-end: stores and restores whole records in one kind of place (a file, the settings
// store). Back-ends never throw to the caller: every failure is one warning and false.
//
// `encryption` is the record's encoder, owned by the service (nullptr when the record names
// an encoding that does not exist); `playerPrefsMode` matters to the settings back-end only.

#include <string_view>

#include "data/saveload/IEncryption.h"
#include "data/saveload/ISerializedRecord.h"
#include "data/saveload/PlayerPrefsMode.h"

namespace General::SaveLoad {

class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;

    virtual bool TrySave(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                         PlayerPrefsMode playerPrefsMode) = 0;
    virtual bool TryLoad(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                         PlayerPrefsMode playerPrefsMode) = 0;

protected:
    ISaveLoad() = default;
    ISaveLoad(const ISaveLoad&) = default;
    ISaveLoad& operator=(const ISaveLoad&) = default;
};

}  // namespace General::SaveLoad
