#pragma once
// A dictionary that survives the serializer: its entries are written as the list `values` of
// {key, value} objects, in insertion order, and rebuilt from it after reading. Nothing in it
// notifies anybody (ObservableDictionary is the one that does).
//
// Error signals, as for any dictionary: adding a present (or empty, i.e. null pointer) key
// throws std::invalid_argument before anything changes; reading a missing key through Get
// throws std::out_of_range. The reader catches the first one out of AfterRead and fails the
// load (see AfterRead).

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/containers/OrderedMap.h"
#include "data/containers/ScopedFlag.h"
#include "data/containers/SerializedDictionaryValue.h"
#include "data/saveload/Field.h"

namespace General {

// A range of key/value pairs (another dictionary, a vector of pairs, a std::map...).
template <typename Range, typename TKey, typename TValue>
concept KeyValueRange = std::ranges::input_range<Range> && requires(std::ranges::range_reference_t<Range> entry) {
    TKey(entry.first);
    TValue(entry.second);
};

template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class SerializedDictionary {
public:
    using Map = OrderedMap<TKey, TValue, Hash, KeyEqual>;
    using Entry = typename Map::Entry;
    using const_iterator = typename Map::const_iterator;
    using ValueEntry = SerializedDictionaryValue<TKey, TValue>;

    // The constructors of a dictionary; `hash` and `equal` together are the key comparer.
    // Every one but the first bakes `values` once filled.
    SerializedDictionary() = default;
    explicit SerializedDictionary(std::size_t capacity, const Hash& hash = Hash(), const KeyEqual& equal = KeyEqual())
        : map_(capacity, hash, equal) {
        BakeValues();
    }
    explicit SerializedDictionary(const Hash& hash, const KeyEqual& equal = KeyEqual()) : map_(0, hash, equal) {
        BakeValues();
    }
    template <KeyValueRange<TKey, TValue> Range>
    explicit SerializedDictionary(const Range& dictionary, const Hash& hash = Hash(),
                                  const KeyEqual& equal = KeyEqual())
        : map_(0, hash, equal) {
        for (const auto& entry : dictionary) {
            map_.Add(TKey(entry.first), TValue(entry.second));
        }
        BakeValues();
    }
    SerializedDictionary(std::initializer_list<Entry> entries, const Hash& hash = Hash(),
                         const KeyEqual& equal = KeyEqual())
        : map_(entries.size(), hash, equal) {
        for (const Entry& entry : entries) {
            map_.Add(entry.first, entry.second);
        }
        BakeValues();
    }

    // --- dictionary ---
    std::size_t Count() const { return map_.Count(); }
    bool Empty() const { return map_.Empty(); }
    // Entries in insertion order (`first` the key, `second` the value).
    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }

    bool ContainsKey(const TKey& key) const { return map_.Contains(key); }
    bool ContainsValue(const TValue& value) const {
        for (const Entry& entry : map_) {
            if (entry.second == value) {
                return true;
            }
        }
        return false;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = map_.Find(key);
        if (found == nullptr) {
            return false;
        }
        value = *found;
        return true;
    }
    // The stored value, to read or change in place; nullptr when the key is missing.
    const TValue* Find(const TKey& key) const { return map_.Find(key); }
    TValue* Find(const TKey& key) { return map_.Find(key); }
    // Throws std::out_of_range when the key is missing.
    const TValue& Get(const TKey& key) const { return map_.At(key); }
    TValue& Get(const TKey& key) { return map_.At(key); }
    // Adds the entry or replaces the value of an existing one.
    void Set(TKey key, TValue value) { map_.Set(std::move(key), std::move(value)); }
    // Throws std::invalid_argument when the key is present or empty.
    void Add(TKey key, TValue value) { map_.Add(std::move(key), std::move(value)); }
    bool TryAdd(TKey key, TValue value) {
        if (IsEmptyKey(key) || map_.Contains(key)) {
            return false;
        }
        map_.Add(std::move(key), std::move(value));
        return true;
    }
    bool Remove(const TKey& key) { return map_.Remove(key); }
    void Clear() { map_.Clear(); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(map_.Count());
        for (const Entry& entry : map_) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    Hash HashFunction() const { return map_.HashFunction(); }
    KeyEqual KeyEq() const { return map_.KeyEq(); }

    // --- written form ---
    // The list as last baked or read; it is rebuilt at the next bake.
    const std::vector<ValueEntry>& SerializedValues() const { return values_; }
    bool IsDeserializeNow() const { return isDeserializeNow_; }

    void BeforeWrite() {
        if (!isDeserializeNow_) {
            BakeValues();
        }
    }

    // Rebuilds the entries from `values`, in list order. An element whose key is already
    // present (or empty) goes under the key type's default key instead; when that one is taken
    // too, the std::invalid_argument of that add leaves the hook and the load fails (the
    // dictionary then holds the elements read so far).
    void AfterRead() {
        const ScopedFlag deserializing(isDeserializeNow_, true);
        map_.Clear();
        for (const ValueEntry& element : values_) {
            if (IsEmptyKey(element.key) || map_.Contains(element.key)) {
                map_.Add(TKey{}, element.value);
            } else {
                map_.Add(element.key, element.value);
            }
        }
    }

    static constexpr auto Fields() { return std::tuple{SaveLoad::Field{"values", &SerializedDictionary::values_}}; }

    static std::string SerializedTypeName() requires SaveLoad::HasTypeName<TKey> && SaveLoad::HasTypeName<TValue> {
        return "SerializedDictionary<" + SaveLoad::TypeName<TKey>::Get() + "," + SaveLoad::TypeName<TValue>::Get() +
               ">";
    }

private:
    void BakeValues() {
        values_.clear();
        values_.reserve(map_.Count());
        for (const Entry& entry : map_) {
            values_.emplace_back(entry.first, entry.second);
        }
    }

    Map map_;
    std::vector<ValueEntry> values_;
    bool isDeserializeNow_ = false;
};

}  // namespace General
