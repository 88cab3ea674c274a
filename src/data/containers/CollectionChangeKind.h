#pragma once

namespace General {

// What happened to an observable collection.
enum class CollectionChangeKind {
    Add,      // an item was inserted at newIndex
    Remove,   // the item at oldIndex was removed
    Replace,  // the item at newIndex (== oldIndex) was replaced
    Move,     // the item at oldIndex now stands at newIndex
    Reset,    // the collection was cleared
};

}  // namespace General
