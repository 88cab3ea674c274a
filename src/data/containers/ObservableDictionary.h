#pragma once
// A dictionary that tells its listeners about its own changes, and survives the serializer in
// the same written form as SerializedDictionary (the list `values` of {key, value}).
//
// Events, each raised after the change is stored and carrying the key:
//   Add(key, value)  → ItemAddedCallback          (only while events are on)
//   Remove(key)      → ItemDeletedCallback        (only while events are on; also for a key
//                                                  that was not there)
//   Clear()          → ItemDeletedCallback once per entry, in enumeration order, while all the
//                      entries are still present (only while events are on); then empties
//   Set(key, value)  → ItemChangedCallback always, for a new key too (which then raises no
//                      ItemAddedCallback)
// Events are off only inside the serializer hooks, so loading raises no add or delete events.
// Values changed in place through Find raise nothing.
//
// Error signals: Add of a present (or empty, i.e. null pointer) key throws
// std::invalid_argument before any event; Get of a missing key throws std::out_of_range.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "data/containers/OrderedMap.h"
#include "data/containers/ScopedFlag.h"
#include "data/containers/SerializedDictionaryValue.h"
#include "data/saveload/Field.h"

namespace General {

template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class ObservableDictionary {
public:
    using Map = OrderedMap<TKey, TValue, Hash, KeyEqual>;
    using Entry = typename Map::Entry;
    using const_iterator = typename Map::const_iterator;
    using ValueEntry = SerializedDictionaryValue<TKey, TValue>;
    using KeyCallback = Callback<TKey>;

    ObservableDictionary() = default;

    KeyCallback& ItemAddedCallback() { return itemAddedCallback_; }
    KeyCallback& ItemDeletedCallback() { return itemDeletedCallback_; }
    KeyCallback& ItemChangedCallback() { return itemChangedCallback_; }

    // --- changes that notify ---
    void Add(TKey key, TValue value) {
        map_.Add(key, std::move(value));
        if (canSendEvents_) {
            itemAddedCallback_.Raise(key);
        }
    }

    // By value: the key may refer into the dictionary (Remove(begin()->first)), and the event
    // raised after the entry is gone must still name it.
    bool Remove(TKey key) {
        const bool removed = map_.Remove(key);
        if (canSendEvents_) {
            itemDeletedCallback_.Raise(key);
        }
        return removed;
    }

    void Clear() {
        if (canSendEvents_ && !map_.Empty()) {
            // Keys are taken first so that a listener that changes the dictionary cannot
            // disturb the walk.
            std::vector<TKey> keys;
            keys.reserve(map_.Count());
            for (const Entry& entry : map_) {
                keys.push_back(entry.first);
            }
            for (const TKey& key : keys) {
                itemDeletedCallback_.Raise(key);
            }
        }
        map_.Clear();
    }

    // The indexer's store: adds or replaces.
    void Set(TKey key, TValue value) {
        map_.Set(key, std::move(value));
        itemChangedCallback_.Raise(key);
    }

    // --- lookups ---
    // The indexer's read; throws std::out_of_range when the key is missing.
    const TValue& Get(const TKey& key) const { return map_.At(key); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = map_.Find(key);
        if (found == nullptr) {
            return false;
        }
        value = *found;
        return true;
    }
    bool ContainsKey(const TKey& key) const { return map_.Contains(key); }
    // The stored value, nullptr when missing. Changes made through it raise no event.
    const TValue* Find(const TKey& key) const { return map_.Find(key); }
    TValue* Find(const TKey& key) { return map_.Find(key); }

    std::size_t Count() const { return map_.Count(); }
    bool Empty() const { return map_.Empty(); }
    // Entries in insertion order (`first` the key, `second` the value).
    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(map_.Count());
        for (const Entry& entry : map_) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    // --- written form ---
    const std::vector<ValueEntry>& SerializedValues() const { return values_; }
    bool CanSendEvents() const { return canSendEvents_; }
    bool IsDeserializeNow() const { return isDeserializeNow_; }

    void BeforeWrite() {
        if (isDeserializeNow_) {
            return;
        }
        const ScopedFlag muted(canSendEvents_, false);
        values_.clear();
        values_.reserve(map_.Count());
        for (const Entry& entry : map_) {
            values_.emplace_back(entry.first, entry.second);
        }
    }

    // Rebuilds the entries from `values` in list order, silently. An element whose key is
    // already present (or empty) goes under the key type's default key instead; when that one
    // is taken too, the std::invalid_argument of that add leaves the hook and the load fails.
    void AfterRead() {
        const ScopedFlag deserializing(isDeserializeNow_, true);
        const ScopedFlag muted(canSendEvents_, false);
        Clear();
        for (const ValueEntry& element : values_) {
            if (IsEmptyKey(element.key) || map_.Contains(element.key)) {
                Add(TKey{}, element.value);
            } else {
                Add(element.key, element.value);
            }
        }
    }

    static constexpr auto Fields() { return std::tuple{SaveLoad::Field{"values", &ObservableDictionary::values_}}; }

    static std::string SerializedTypeName() requires SaveLoad::HasTypeName<TKey> && SaveLoad::HasTypeName<TValue> {
        return "ObservableDictionary<" + SaveLoad::TypeName<TKey>::Get() + "," + SaveLoad::TypeName<TValue>::Get() +
               ">";
    }

private:
    KeyCallback itemAddedCallback_;
    KeyCallback itemDeletedCallback_;
    KeyCallback itemChangedCallback_;
    Map map_;
    std::vector<ValueEntry> values_;
    bool canSendEvents_ = true;
    bool isDeserializeNow_ = false;
};

}  // namespace General
