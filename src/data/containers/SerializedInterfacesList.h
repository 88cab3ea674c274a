#pragma once
// A list of component references, chosen in the authoring tool, that is used as a list of one
// interface: GetAt, Contains, IndexOf and Remove work on the elements viewed as TInterface.
// `TBase` is the component base class (any polymorphic class); the view is a cross-cast of the
// actual object, and an element that does not implement the interface views as nullptr.
//
// Before writing, elements that do not implement the interface are replaced by empty
// references, so a wrong pick in the authoring tool is not kept.
//
// The list does not own the components; the scene does. Error signals: an index outside the
// list throws std::out_of_range.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/containers/RangeOf.h"
#include "data/saveload/Field.h"

namespace General {

template <typename TInterface, typename TBase>
class SerializedInterfacesList {
    static_assert(std::is_polymorphic_v<TBase>,
                  "components are viewed through dynamic_cast, so their base must be polymorphic");

public:
    using const_iterator = typename std::vector<TBase*>::const_iterator;

    SerializedInterfacesList() = default;
    explicit SerializedInterfacesList(std::size_t capacity) { items_.reserve(capacity); }
    template <RangeOf<TBase*> Range>
    explicit SerializedInterfacesList(const Range& collection) {
        for (TBase* component : collection) {
            items_.push_back(component);
        }
    }
    SerializedInterfacesList(std::initializer_list<TBase*> collection) : items_(collection) {}

    // --- the component references ---
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    std::size_t Capacity() const { return items_.capacity(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const std::vector<TBase*>& Items() const { return items_; }
    TBase* ComponentAt(std::size_t index) const {
        CheckIndex(index, items_.size());
        return items_[index];
    }
    void Add(TBase* component) { items_.push_back(component); }
    // `index` may be Count(), which appends.
    void Insert(std::size_t index, TBase* component) {
        CheckIndex(index, items_.size() + 1);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), component);
    }
    void RemoveAt(std::size_t index) {
        CheckIndex(index, items_.size());
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { items_.clear(); }

    // --- as the interface ---
    // The element viewed as TInterface, or nullptr when it does not implement it.
    TInterface* GetAt(std::size_t index) const {
        CheckIndex(index, items_.size());
        return View(items_[index]);
    }
    // Stores a component reference at the index.
    void SetAt(std::size_t index, TBase* component) {
        CheckIndex(index, items_.size());
        items_[index] = component;
    }
    // The scans compare `item` with each element's view from index 0, so nullptr matches the
    // first empty element or the first one that does not implement the interface.
    bool Contains(const TInterface* item) const { return IndexOf(item) >= 0; }
    int IndexOf(const TInterface* item) const {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (View(items_[i]) == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Removes the first match only.
    bool Remove(const TInterface* item) {
        const int index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        items_.erase(items_.begin() + index);
        return true;
    }

    // --- serializer hooks ---
    void BeforeWrite() {
        std::ranges::replace_if(
            items_, [](TBase* component) { return component != nullptr && View(component) == nullptr; }, nullptr);
    }
    void AfterRead() {}

    static constexpr auto Fields() { return std::tuple{SaveLoad::Field{"items", &SerializedInterfacesList::items_}}; }

private:
    static TInterface* View(TBase* component) { return dynamic_cast<TInterface*>(component); }

    static void CheckIndex(std::size_t index, std::size_t limit) {
        if (index >= limit) {
            throw std::out_of_range("the index " + std::to_string(index) + " is outside the list of components");
        }
    }

    std::vector<TBase*> items_;
};

}  // namespace General
