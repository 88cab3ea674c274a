#pragma once
// The save/load service as callers see it: save or load one whole record.
//
//     ProjectData data;
//     if (!General::SLComponent::Instance().TryLoad(data)) { /* start from defaults */ }
//
// The record type says where and how it is kept by its DataAttribute (DataAttribute.h); the
// service reads that on the type's first save or load, makes the back-end and the encoder it
// names, and remembers them for the rest of the process. Both calls give false on any
// failure and never throw; the reason is in the log. What `data` holds after a failed load
// depends on the back-end: the file and JSON back-ends leave the empty record (a new one
// with its defaults), the XML back-end leaves it as it was.
//
// Main thread only; every call finishes its file access before it returns.

#include <optional>
#include <typeindex>
#include <typeinfo>

#include "data/saveload/DataAttribute.h"
#include "data/saveload/FieldList.h"
#include "data/saveload/ISerializedRecord.h"
#include "data/saveload/SerializedRecord.h"

namespace General::SaveLoad {

class ISaveLoadSystem {
public:
    virtual ~ISaveLoadSystem() = default;

    template <Described T>
    bool TrySave(T& data) {
        SerializedRecord<T> record(data);
        return TrySaveRecord(DeclarationOf(data), record);
    }

    template <Described T>
    bool TryLoad(T& data) {
        SerializedRecord<T> record(data);
        return TryLoadRecord(DeclarationOf(data), record);
    }

protected:
    ISaveLoadSystem() = default;
    ISaveLoadSystem(const ISaveLoadSystem&) = default;
    ISaveLoadSystem& operator=(const ISaveLoadSystem&) = default;

    // What the service needs to know of a record type: which type the record is, and how to
    // read the type's declaration, should it not have been read yet.
    struct Declaration {
        std::type_index type;
        std::optional<DataAttribute> (*readAttribute)();
    };

    virtual bool TrySaveRecord(const Declaration& declaration, ISerializedRecord& record) = 0;
    virtual bool TryLoadRecord(const Declaration& declaration, ISerializedRecord& record) = 0;

private:
    template <typename T>
    static std::optional<DataAttribute> ReadAttribute() {
        if constexpr (HasDataAttribute<T>) {
            return DataAttribute(DataAttributeOf<T>::value);
        } else {
            return std::nullopt;
        }
    }

    template <typename T>
    static Declaration DeclarationOf(const T& data) {
        return Declaration{std::type_index(typeid(data)), &ReadAttribute<T>};
    }
};

}  // namespace General::SaveLoad
