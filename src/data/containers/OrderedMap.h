#pragma once
// The storage of both serialized dictionaries: entries in insertion order plus a hash index.
//
// Game code relies on the order (the first weapon of a freshly built weapon table is the
// current one), so entries are kept in a vector and the index maps a key to its position.
// A removal closes the gap (the entries after it move up one place); a later add goes to the
// end. Removal is linear, which suits the handful of entries these tables hold.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace General {

// A key that stands for "no key": a null pointer. Such a key is an argument error, as it is
// for any dictionary that cannot hash a missing object.
template <typename Key>
constexpr bool IsEmptyKey(const Key& key) {
    if constexpr (std::is_pointer_v<Key> || std::is_null_pointer_v<Key>) {
        return key == nullptr;
    } else if constexpr (requires {
                             typename Key::element_type;
                             key == nullptr;
                         }) {
        return key == nullptr;
    } else {
        return false;
    }
}

template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class OrderedMap {
public:
    using Entry = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::size_t capacity, const Hash& hash, const KeyEqual& equal) : index_(capacity, hash, equal) {
        entries_.reserve(capacity);
    }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const Entry& EntryAt(std::size_t position) const { return entries_[position]; }

    Hash HashFunction() const { return index_.hash_function(); }
    KeyEqual KeyEq() const { return index_.key_eq(); }

    bool Contains(const TKey& key) const { return index_.find(key) != index_.end(); }

    const TValue* Find(const TKey& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    TValue* Find(const TKey& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    // Throws std::out_of_range when the key is missing.
    const TValue& At(const TKey& key) const {
        const TValue* value = Find(key);
        if (value == nullptr) {
            throw std::out_of_range("the key is not present in the dictionary");
        }
        return *value;
    }
    TValue& At(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).At(key)); }

    // Throws std::invalid_argument, before changing anything, when the key is present or empty.
    void Add(TKey key, TValue value) {
        CheckNewKey(key);
        Append(std::move(key), std::move(value));
    }

    // Adds the entry or replaces the value of an existing one; returns whether it was added.
    bool Set(TKey key, TValue value) {
        if (TValue* existing = Find(key)) {
            *existing = std::move(value);
            return false;
        }
        if (IsEmptyKey(key)) {
            throw std::invalid_argument("the key is empty");
        }
        Append(std::move(key), std::move(value));
        return true;
    }

    bool Remove(const TKey& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) {
            return false;
        }
        const std::size_t position = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& indexed : index_) {
            if (indexed.second > position) {
                --indexed.second;
            }
        }
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    void Reserve(std::size_t capacity) {
        entries_.reserve(capacity);
        index_.reserve(capacity);
    }

    void CheckNewKey(const TKey& key) const {
        if (IsEmptyKey(key)) {
            throw std::invalid_argument("the key is empty");
        }
        if (Contains(key)) {
            throw std::invalid_argument("an entry with the same key is already present");
        }
    }

private:
    void Append(TKey key, TValue value) {
        entries_.emplace_back(key, std::move(value));
        try {
            index_.emplace(std::move(key), entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
    }

    std::vector<Entry> entries_;
    std::unordered_map<TKey, std::size_t, Hash, KeyEqual> index_;
};

}  // namespace General
