/*
 * Keeps an ordered list in two copies: a live vector that the list methods edit and listeners hear
 * about, and a second vector that is the only part handed to the serializer. Edits touch the live
 * vector alone, so the written copy stays stale until BeforeWrite bakes it. After a read the
 * direction turns: AfterRead replays the written copy through Clear and Add, so listeners rebuild
 * their state from the same notifications as in play. Notifying is the last step of each edit, so
 * a listener finds the list already in its new state.
 */
#pragma once
// An observable list that survives the serializer: every insertion, removal, replacement, move
// and clearing sends one CollectionChange (see CollectionChange.h) to CollectionChangedCallback
// after it is stored. Written as {"values": [...]}.
//
// Loading clears the list (one Reset) and adds the read elements in order (one Add each);
// listeners can tell a load from play by IsDeserializeNow().
//
// Error signals: an index outside the list throws std::out_of_range before anything changes.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "data/containers/CollectionChange.h"
#include "data/containers/RangeOf.h"
#include "data/containers/ScopedFlag.h"
#include "data/saveload/Field.h"

namespace General {

template <typename T>
class SerializedObservableCollection {
public:
    using Change = CollectionChange<T>;
    using ChangeCallback = Callback<const Change&>;
    using const_iterator = typename std::vector<T>::const_iterator;

    SerializedObservableCollection() = default;
    // Filled from any collection (a list, another range), then baked.
    template <RangeOf<T> Range>
    explicit SerializedObservableCollection(const Range& collection) {
        // Stored directly rather than through Add, so filling a new collection raises no
        // notification.
        for (const auto& item : collection) {
            items_.push_back(T(item));
        }
        // Without this the written copy would stay empty until the first BeforeWrite, and
        // SerializedValues would disagree with the list.
        BakeValues();
    }
    SerializedObservableCollection(std::initializer_list<T> collection) : items_(collection) { BakeValues(); }

    ChangeCallback& CollectionChangedCallback() { return collectionChangedCallback_; }

    // --- list ---
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const std::vector<T>& Items() const { return items_; }

    const T& Get(std::size_t index) const {
        CheckIndex(index, items_.size());
        return items_[index];
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        const auto found = std::find(items_.begin(), items_.end(), item);
        // The first equal element wins; Contains and Remove rely on a miss being negative.
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    void Add(T item) { Insert(items_.size(), std::move(item)); }

    // `index` may be Count(), which appends.
    void Insert(std::size_t index, T item) {
        // The limit is one more than the size: with 3 elements, index 3 passes and appends, while
        // 4 throws.
        CheckIndex(index, items_.size() + 1);
        // Copied here, not moved, because the notification below still needs the value.
        items_.insert(items_.begin() + Offset(index), item);
        Change change;
        change.kind = CollectionChangeKind::Add;
        change.newIndex = static_cast<int>(index);
        change.newItem = std::move(item);
        Notify(change);
    }

    void Set(std::size_t index, T item) {
        CheckIndex(index, items_.size());
        Change change;
        change.kind = CollectionChangeKind::Replace;
        change.newIndex = static_cast<int>(index);
        change.oldIndex = static_cast<int>(index);
        // The old value is taken out for the notification before the next line overwrites its
        // slot.
        change.oldItem = std::move(items_[index]);
        items_[index] = item;
        change.newItem = std::move(item);
        Notify(change);
    }

    void RemoveAt(std::size_t index) {
        CheckIndex(index, items_.size());
        Change change;
        change.kind = CollectionChangeKind::Remove;
        change.oldIndex = static_cast<int>(index);
        // Must come before the erase, which destroys the element; oldIndex is the position it had
        // until then.
        change.oldItem = std::move(items_[index]);
        items_.erase(items_.begin() + Offset(index));
        Notify(change);
    }

    // Removes the first element equal to `item`.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        // `item` may refer to an element of this very list: it is last read by IndexOf, before
        // RemoveAt moves anything.
        RemoveAt(static_cast<std::size_t>(index));
        return true;
    }

    void Move(std::size_t oldIndex, std::size_t newIndex) {
        CheckIndex(oldIndex, items_.size());
        CheckIndex(newIndex, items_.size());
        T item = std::move(items_[oldIndex]);
        // newIndex is the position in the finished list, not a gap in the old one. With A B C D,
        // Move(0, 2) erases to B C D and inserts at 2, giving B C A D. The last valid index still
        // works, since after the erase it equals the size and the insert appends. Equal indexes
        // leave the order as it was but still notify.
        items_.erase(items_.begin() + Offset(oldIndex));
        items_.insert(items_.begin() + Offset(newIndex), item);
        Change change;
        change.kind = CollectionChangeKind::Move;
        change.newIndex = static_cast<int>(newIndex);
        change.oldIndex = static_cast<int>(oldIndex);
        change.oldItem = item;
        change.newItem = std::move(item);
        Notify(change);
    }

    // One Reset, also when the list was already empty.
    void Clear() {
        items_.clear();
        Notify(Change{});
    }

    // --- written form ---
    const std::vector<T>& SerializedValues() const { return values_; }
    bool IsDeserializeNow() const { return isDeserializeNow_; }

    void BeforeWrite() {
        // A write started by a listener during a load must not bake: that would assign values_
        // while AfterRead is looping over it, and would replace the read elements with a
        // half-filled list.
        if (!isDeserializeNow_) {
            BakeValues();
        }
    }

    void AfterRead() {
        const ScopedFlag deserializing(isDeserializeNow_, true);
        // Three read elements give one Reset, then Adds at indexes 0, 1 and 2. The list grows
        // between them, so a listener to the first Add sees a Count of 1.
        Clear();
        for (const T& item : values_) {
            Add(item);
        }
    }

    static constexpr auto Fields() {
        return std::tuple{SaveLoad::Field{"values", &SerializedObservableCollection::values_}};
    }

    static std::string SerializedTypeName() requires SaveLoad::HasTypeName<T> {
        return "SerializedObservableCollection<" + SaveLoad::TypeName<T>::Get() + ">";
    }

private:
    static void CheckIndex(std::size_t index, std::size_t limit) {
        // The index is unsigned, so a negative int passed by a caller arrives as a huge value and
        // is refused here too.
        if (index >= limit) {
            throw std::out_of_range("the index " + std::to_string(index) + " is outside the collection");
        }
    }
    static std::ptrdiff_t Offset(std::size_t index) { return static_cast<std::ptrdiff_t>(index); }

    void BakeValues() { values_ = items_; }
    void Notify(const Change& change) const { collectionChangedCallback_.Raise(change); }

    ChangeCallback collectionChangedCallback_;
    std::vector<T> items_;
    std::vector<T> values_;
    bool isDeserializeNow_ = false;
};

}  // namespace General
