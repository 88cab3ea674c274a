#pragma once
// A reference to a component, chosen in the authoring tool, that is used through one of the
// interfaces it implements. `TBase` is the component base class (any polymorphic class);
// `TInterface` need not derive from it: the view is a cross-cast of the actual object.
//
// The item does not own the component; the scene does.

#include <tuple>
#include <type_traits>

#include "data/saveload/Field.h"

namespace General {

template <typename TInterface, typename TBase>
class InterfaceItem {
    static_assert(std::is_polymorphic_v<TBase>,
                  "components are viewed through dynamic_cast, so their base must be polymorphic");

public:
    InterfaceItem() = default;
    explicit InterfaceItem(TBase* component) : component_(component) {}

    TBase* Component() const { return component_; }
    void SetComponent(TBase* component) { component_ = component; }

    // The component viewed as TInterface; nullptr when there is none or it does not implement
    // the interface.
    TInterface* Interface() const { return dynamic_cast<TInterface*>(component_); }

    static constexpr auto Fields() { return std::tuple{SaveLoad::Field{"component", &InterfaceItem::component_}}; }

private:
    TBase* component_ = nullptr;
};

}  // namespace General
