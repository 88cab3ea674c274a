#pragma once
// Random picks from an interfaces list.
//
// The random source is a parameter: any callable `random(min, max)` that returns a uniformly
// distributed int in [min, max) (the engine's random range, or a seeded one in tests).

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "data/containers/SerializedInterfacesList.h"

namespace General::Extensions {

template <typename Random>
concept RandomRange = requires(Random& random, int min, int max) {
    { random(min, max) } -> std::convertible_to<int>;
};

class SerializedInterfacesListExtension {
public:
    // GetAt of a uniform random index in [0, Count). Throws std::out_of_range on an empty list.
    template <typename TInterface, typename TBase, RandomRange Random>
    static TInterface* GetRandomItem(const SerializedInterfacesList<TInterface, TBase>& list, Random&& random) {
        if (list.Empty()) {
            throw std::out_of_range("GetRandomItem: the list is empty");
        }
        return list.GetAt(RandomIndex(list.Count(), random));
    }

    // A random pick among the elements whose interface view satisfies `predicate` (called with
    // the view, which is nullptr for an element that does not implement the interface);
    // nullptr when none does.
    template <typename TInterface, typename TBase, typename Predicate, RandomRange Random>
    requires std::predicate<Predicate&, TInterface*>
    static TInterface* GetRandomWhere(const SerializedInterfacesList<TInterface, TBase>& list, Predicate predicate,
                                      Random&& random) {
        SerializedInterfacesList<TInterface, TBase> matching(list.Count());
        for (std::size_t i = 0; i < list.Count(); ++i) {
            if (predicate(list.GetAt(i))) {
                matching.Add(list.ComponentAt(i));
            }
        }
        if (matching.Empty()) {
            return nullptr;
        }
        return matching.GetAt(RandomIndex(matching.Count(), random));
    }

private:
    // A random source that answers outside [0, count) ends in GetAt's out-of-range error.
    template <typename Random>
    static std::size_t RandomIndex(std::size_t count, Random& random) {
        const int index = static_cast<int>(random(0, static_cast<int>(count)));
        if (index < 0) {
            throw std::out_of_range("the random source answered a negative index");
        }
        return static_cast<std::size_t>(index);
    }
};

}  // namespace General::Extensions
