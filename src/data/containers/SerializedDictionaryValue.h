#pragma once
// One entry of a dictionary in its written form: {"key": ..., "value": ...}.

#include <string>
#include <tuple>
#include <utility>

#include "data/saveload/Field.h"

namespace General {

template <typename TKey, typename TValue>
struct SerializedDictionaryValue {
    TKey key{};
    TValue value{};

    // Readers create entries empty and fill them; code builds them from a key and a value.
    SerializedDictionaryValue() = default;
    SerializedDictionaryValue(TKey entryKey, TValue entryValue)
        : key(std::move(entryKey)), value(std::move(entryValue)) {}

    friend bool operator==(const SerializedDictionaryValue&, const SerializedDictionaryValue&) = default;

    static constexpr auto Fields() {
        return std::tuple{SaveLoad::Field{"key", &SerializedDictionaryValue::key},
                          SaveLoad::Field{"value", &SerializedDictionaryValue::value}};
    }
};

}  // namespace General
