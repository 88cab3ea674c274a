#pragma once
// The XML file back-end (XmlSerializer's form): the record's XML document, every line
// encoded on its own, as the content of SLPath::GetPath(fileName).
//
// Saving builds the encoded lines in memory and replaces the file once, atomically and
// durably, so the file never holds the plain document, not even for a moment. Loading
// decodes the lines in memory and reads the document into a new record that then replaces
// `data`; it never writes the file, so a file that fails to decode stays exactly as it was.
// Any failure (a missing file included) is one warning and false, and `data` keeps what it
// held.
//
// The file name and the encoder of the call in progress are kept for its length.

#include <filesystem>
#include <string>

#include "data/saveload/ISaveLoad.h"

namespace General::SaveLoad {

class Xml final : public ISaveLoad {
public:
    bool TrySave(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                 PlayerPrefsMode playerPrefsMode) override;
    bool TryLoad(ISerializedRecord& data, std::string_view fileName, IEncryption* encryption,
                 PlayerPrefsMode playerPrefsMode) override;

private:
    std::filesystem::path Path() const;
    IEncryption& Encoder() const;

    std::string fileName_;
    IEncryption* encryption_ = nullptr;
};

}  // namespace General::SaveLoad
