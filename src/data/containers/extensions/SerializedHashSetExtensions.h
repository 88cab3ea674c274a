#pragma once

#include "data/containers/RangeOf.h"
#include "data/containers/SerializedHashSet.h"

namespace General::Extensions {

class SerializedHashSetExtensions {
public:
    // Adds the elements of a list in index order (duplicates are ignored, as by Add).
    template <typename T, typename Hash, typename KeyEqual, RangeOf<T> Range>
    static void AddRange(SerializedHashSet<T, Hash, KeyEqual>& hashSet, const Range& items) {
        for (const auto& item : items) {
            hashSet.Add(T(item));
        }
    }
};

}  // namespace General::Extensions
