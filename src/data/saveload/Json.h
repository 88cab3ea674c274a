#pragma once
// The JSON file back-end: the record's compact JSON, encoded, as the whole content of
// SLPath::GetPath(fileName).
//
// Saving replaces the file atomically and durably (Veltra::Storage): a failed write, a full
// disk or a crash part-way leaves the previous file whole, and the result is false (Storage
// has said why). A record whose JSON would not load again is not written at all.
//
// Loading reads the file (at most SaveFileReader::MaxFileSize), decodes it, and reads the
// JSON into a new record that then replaces `data`. A missing file sets `data` to the empty
// record and gives false, silently: a first run has none. Anything else that goes wrong
// (unreadable, too large, undecodable, empty or malformed, a value of the wrong type) is one
// warning (the decoder writes its own as well), the empty record and false. A file that was
// read but does not decode or parse is damaged: the game sets it aside
// (Veltra::DamagedFile, "<name>.corrupt-<time>") before its next save could replace it, and
// the warning says where it went. A tool that only looks leaves it in place.

#include "data/saveload/ISaveLoad.h"

namespace General::SaveLoad {

enum class DamagedFiles { SetAside, LeaveInPlace };

class Json final : public ISaveLoad {
public:
    explicit Json(DamagedFiles damagedFiles = DamagedFiles::SetAside) : damagedFiles_(damagedFiles) {}

    bool TrySave(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                 PlayerPrefsMode playerPrefsMode) override;
    bool TryLoad(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                 PlayerPrefsMode playerPrefsMode) override;

private:
    DamagedFiles damagedFiles_;
};

}  // namespace General::SaveLoad
