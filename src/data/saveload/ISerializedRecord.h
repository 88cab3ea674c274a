#pragma once
// One record object as the back-ends see it: whatever its type, it can give and take its
// JSON, its XML and its per-field texts. SerializedRecord<T> is the one implementation; the
// service wraps each record in one for the length of a call.
//
// The readers never leave a record half-filled: they read into a new record with its
// defaults and store it only when the whole text was read.

#include <string>
#include <string_view>
#include <vector>

#include "data/saveload/FieldText.h"

namespace General::SaveLoad {

class ISerializedRecord {
public:
    virtual ~ISerializedRecord() = default;

    // The compact JSON of the record, checked to read back. Throws when the record has no
    // such form (a text that is not UTF-8; a float that is not finite has no JSON number).
    virtual std::string WriteJson() = 0;
    // Reads text into a new record and stores that. Throws when the text is not JSON or does
    // not fit the record (a member of the wrong type, say); the record is untouched then.
    virtual void ReadJson(std::string_view text) = 0;

    virtual std::string WriteXml() = 0;
    // As ReadJson, for the XML form.
    virtual void ReadXml(std::string_view text) = 0;

    // The persisted fields in declaration order.
    virtual std::vector<FieldText> PersistedFieldTexts() = 0;
    // Sets each named persisted field from its text, on a copy of the record that is then
    // stored. Gives one message per field that could not be set (no text form, or a text that
    // is no value of the field's type); those fields keep their values.
    virtual std::vector<std::string> ApplyFieldTexts(const std::vector<FieldText>& stored) = 0;

    // Makes the record the empty record: a new one with its defaults.
    virtual void Reset() = 0;

protected:
    ISerializedRecord() = default;
    ISerializedRecord(const ISerializedRecord&) = default;
    ISerializedRecord& operator=(const ISerializedRecord&) = default;
};

}  // namespace General::SaveLoad
