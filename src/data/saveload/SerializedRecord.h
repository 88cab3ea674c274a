#pragma once
// ISerializedRecord for a record object of a described type T (see Field.h): the JSON form
// through JsonSerializer, the XML form through XmlSerializer, the per-field texts through
// TextConverter. It refers to the record; it does not own it.
//
// Storing a newly read record copies it into the caller's object rather than moving it, so
// that whoever subscribed to the record's observable values stays subscribed (a copied
// callback list keeps the target's handlers; a moved one would replace them).

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/saveload/FieldList.h"
#include "data/saveload/ISerializedRecord.h"
#include "data/saveload/JsonSerializer.h"
#include "data/saveload/SaveLoadException.h"
#include "data/saveload/TextConverter.h"
#include "data/saveload/TypeName.h"
#include "data/saveload/XmlSerializer.h"

namespace General::SaveLoad {

template <Described T>
class SerializedRecord final : public ISerializedRecord {
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>,
                  "a stored record is read into a new one with its defaults and then copied into place");

public:
    explicit SerializedRecord(T& data) : data_(data) {}

    std::string WriteJson() override {
        std::string text = JsonSerializer::Write(data_).dump();
        // A save that the loader would refuse must never replace a good one.
        T check{};
        std::string error;
        if (!JsonSerializer::Read(nlohmann::ordered_json::parse(text), check, &error)) {
            throw SaveLoadException("the record's JSON would not read back (" + error + "); it is not stored.");
        }
        return text;
    }

    void ReadJson(std::string_view text) override {
        const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
        T fresh{};
        std::string error;
        if (!JsonSerializer::Read(json, fresh, &error)) {
            throw SaveLoadException("the JSON text does not fit the record: " + error);
        }
        data_ = fresh;
    }

    std::string WriteXml() override { return XmlSerializer::Write(data_); }

    void ReadXml(std::string_view text) override {
        T fresh{};
        std::string error;
        if (!XmlSerializer::Read(text, fresh, &error)) {
            throw SaveLoadException("the XML text does not fit the record: " + error);
        }
        data_ = fresh;
    }

    std::vector<FieldText> PersistedFieldTexts() override {
        std::vector<FieldText> texts;
        ForEachField<T>([&](const auto& field) {
            using FieldType = std::remove_cvref_t<decltype(field)>;
            using Value = typename FieldType::ValueType;
            if constexpr (FieldType::kPersisted) {
                FieldText entry{std::string(field.Name()), TypeNameOf<Value>(), std::nullopt};
                if constexpr (HasTextConverter<Value>) {
                    entry.text = TextConverter<Value>::ToText(field.Of(data_));
                }
                texts.push_back(std::move(entry));
            }
        });
        return texts;
    }

    std::vector<std::string> ApplyFieldTexts(const std::vector<FieldText>& stored) override {
        std::vector<std::string> problems;
        T copy = data_;
        for (const FieldText& entry : stored) {
            ForEachField<T>([&](const auto& field) {
                if constexpr (std::remove_cvref_t<decltype(field)>::kPersisted) {
                    if (field.Name() == entry.name) {
                        Apply(field, copy, entry, problems);
                    }
                }
            });
        }
        data_ = copy;
        return problems;
    }

    void Reset() override {
        const T empty{};
        data_ = empty;
    }

private:
    template <typename Value>
    static std::string TypeNameOf() {
        if constexpr (HasTypeName<Value>) {
            return TypeName<Value>::Get();
        } else {
            return "object";
        }
    }

    template <typename FieldDescription>
    static void Apply(const FieldDescription& field, T& record, const FieldText& entry,
                      std::vector<std::string>& problems) {
        using Value = typename FieldDescription::ValueType;
        const std::string name(field.Name());
        if constexpr (HasTextConverter<Value>) {
            if (!TextConverter<Value>::FromText(entry.text.value_or(""), field.Of(record))) {
                problems.push_back("the stored text \"" + entry.text.value_or("") + "\" of the field '" + name +
                                   "' is no " + TypeNameOf<Value>() + "; the field keeps its value.");
            }
        } else {
            problems.push_back("the field '" + name + "' (" + TypeNameOf<Value>() +
                               ") has no text form; its stored value is not read.");
        }
    }

    T& data_;
};

}  // namespace General::SaveLoad
