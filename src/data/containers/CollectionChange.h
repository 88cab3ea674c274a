#pragma once
// One change notification of SerializedObservableCollection, sent after the change is stored.
//
//   kind     newIndex        oldIndex        newItem           oldItem
//   Add      where inserted  -1              the item          -
//   Remove   -1              where it was    -                 the item
//   Replace  the index       the index       the new item      the replaced item
//   Move     where it went   where it was    the item          the item
//   Reset    -1              -1              -                 -
//
// The items are copies, so a listener may keep the change after the collection moved on.

#include <optional>

#include "data/containers/CollectionChangeKind.h"

namespace General {

template <typename T>
struct CollectionChange {
    CollectionChangeKind kind = CollectionChangeKind::Reset;
    int newIndex = -1;
    int oldIndex = -1;
    std::optional<T> newItem;
    std::optional<T> oldItem;

    friend bool operator==(const CollectionChange&, const CollectionChange&) = default;
};

}  // namespace General
