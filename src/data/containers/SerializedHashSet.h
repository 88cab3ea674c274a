#pragma once
// A hash set that survives the serializer: written as {"items": [...]}, the live set rebuilt
// from `items` after reading (duplicates in the written form collapse to one element).
//
// The live set always exists here (every constructor makes it), so the hooks never meet a
// missing one. Elements are written in the set's own iteration order, which is unspecified but
// the same for the same contents and history; readers must not rely on it.
//
// Error signals: CopyTo throws std::out_of_range for a start index past the end of the target
// and std::invalid_argument when the target has too little room.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "data/containers/RangeOf.h"
#include "data/containers/ScopedFlag.h"
#include "data/saveload/Field.h"
#include "data/saveload/ISaveLoadCallbackReceiver.h"

namespace General {

template <typename T, typename Hash = std::hash<T>, typename KeyEqual = std::equal_to<T>>
class SerializedHashSet final : public SaveLoad::ISaveLoadCallbackReceiver {
public:
    using Set = std::unordered_set<T, Hash, KeyEqual>;
    using const_iterator = typename Set::const_iterator;

    // `hash` and `equal` together are the element comparer.
    SerializedHashSet() = default;
    explicit SerializedHashSet(const Hash& hash, const KeyEqual& equal = KeyEqual()) : hashSet_(0, hash, equal) {}
    template <RangeOf<T> Range>
    explicit SerializedHashSet(const Range& collection, const Hash& hash = Hash(), const KeyEqual& equal = KeyEqual())
        : hashSet_(0, hash, equal) {
        UnionWith(collection);
    }
    SerializedHashSet(std::initializer_list<T> collection, const Hash& hash = Hash(),
                      const KeyEqual& equal = KeyEqual())
        : hashSet_(collection, 0, hash, equal) {}

    // --- collection ---
    std::size_t Count() const { return hashSet_.size(); }
    bool IsReadOnly() const { return false; }
    // A duplicate is ignored.
    void Add(const T& item) { hashSet_.insert(item); }
    void Clear() { hashSet_.clear(); }
    bool Contains(const T& item) const { return hashSet_.find(item) != hashSet_.end(); }
    void CopyTo(std::span<T> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size()) {
            throw std::out_of_range("CopyTo: the start index is past the end of the array");
        }
        if (array.size() - arrayIndex < hashSet_.size()) {
            throw std::invalid_argument("CopyTo: the array has too little room for the set");
        }
        std::copy(hashSet_.begin(), hashSet_.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    bool Remove(const T& item) { return hashSet_.erase(item) > 0; }
    const_iterator begin() const { return hashSet_.begin(); }
    const_iterator end() const { return hashSet_.end(); }

    // --- set ---
    KeyEqual Comparer() const { return hashSet_.key_eq(); }
    Hash HashFunction() const { return hashSet_.hash_function(); }

    template <RangeOf<T> Range>
    bool Overlaps(const Range& other) const {
        return std::ranges::any_of(other, [this](const T& item) { return Contains(item); });
    }
    template <RangeOf<T> Range>
    void ExceptWith(const Range& other) {
        for (const T& item : Distinct(other)) {
            hashSet_.erase(item);
        }
    }
    template <RangeOf<T> Range>
    void IntersectWith(const Range& other) {
        const Set keep = Distinct(other);
        std::erase_if(hashSet_, [&keep](const T& item) { return !keep.contains(item); });
    }
    // Returns how many elements were removed.
    template <typename Predicate>
    std::size_t RemoveWhere(Predicate match) {
        return static_cast<std::size_t>(
            std::erase_if(hashSet_, [&match](const T& item) { return static_cast<bool>(match(item)); }));
    }
    template <RangeOf<T> Range>
    bool SetEquals(const Range& other) const {
        const Set others = Distinct(other);
        return others.size() == hashSet_.size() && ContainsAll(others);
    }
    void TrimExcess() { hashSet_.rehash(0); }
    template <RangeOf<T> Range>
    void UnionWith(const Range& other) {
        // Copied first: `other` may be this very set.
        for (const T& item : Distinct(other)) {
            hashSet_.insert(item);
        }
    }
    template <RangeOf<T> Range>
    bool IsSubsetOf(const Range& other) const {
        const Set others = Distinct(other);
        return std::ranges::all_of(hashSet_, [&others](const T& item) { return others.contains(item); });
    }
    template <RangeOf<T> Range>
    bool IsSupersetOf(const Range& other) const {
        return ContainsAll(Distinct(other));
    }
    template <RangeOf<T> Range>
    void SymmetricExceptWith(const Range& other) {
        for (const T& item : Distinct(other)) {
            if (hashSet_.erase(item) == 0) {
                hashSet_.insert(item);
            }
        }
    }
    template <RangeOf<T> Range>
    bool IsProperSubsetOf(const Range& other) const {
        const Set others = Distinct(other);
        return others.size() > hashSet_.size() &&
               std::ranges::all_of(hashSet_, [&others](const T& item) { return others.contains(item); });
    }
    template <RangeOf<T> Range>
    bool IsProperSupersetOf(const Range& other) const {
        const Set others = Distinct(other);
        return hashSet_.size() > others.size() && ContainsAll(others);
    }

    // --- written form ---
    const std::vector<T>& Items() const { return items_; }
    bool IsDeserializeNow() const { return isDeserializeNow_; }

    void BeforeWrite() override {
        if (!isDeserializeNow_) {
            items_.assign(hashSet_.begin(), hashSet_.end());
        }
    }

    void AfterRead() override {
        const ScopedFlag deserializing(isDeserializeNow_, true);
        hashSet_.clear();
        for (const T& item : items_) {
            hashSet_.insert(item);
        }
    }

    static constexpr auto Fields() { return std::tuple{SaveLoad::Field{"items", &SerializedHashSet::items_}}; }

    static std::string SerializedTypeName() requires SaveLoad::HasTypeName<T> {
        return "SerializedHashSet<" + SaveLoad::TypeName<T>::Get() + ">";
    }

private:
    // The other collection as a set under this set's comparer.
    template <typename Range>
    Set Distinct(const Range& other) const {
        Set distinct(0, hashSet_.hash_function(), hashSet_.key_eq());
        for (const auto& item : other) {
            distinct.insert(T(item));
        }
        return distinct;
    }

    bool ContainsAll(const Set& others) const {
        return std::ranges::all_of(others, [this](const T& item) { return Contains(item); });
    }

    std::vector<T> items_;
    Set hashSet_;
    bool isDeserializeNow_ = false;
};

}  // namespace General
