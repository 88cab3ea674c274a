#pragma once
// Marks a serialized reference with the interface types that the object it refers to must
// implement, for authoring tools that check what a designer drops into the field. Nothing
// reads it at run time.
//
// It cannot be made without a list: the missing-list constructors are deleted, so that
// mistake fails to compile instead of failing when the tool runs.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/mediator/TypeKey.h"

namespace General::Mediator {

class InterfaceCheckerAttribute {
public:
    explicit InterfaceCheckerAttribute(std::span<const TypeKey> types);
    InterfaceCheckerAttribute() = delete;
    InterfaceCheckerAttribute(std::nullptr_t) = delete;
    InterfaceCheckerAttribute(std::nullopt_t) = delete;

    template <typename... Interfaces>
    static InterfaceCheckerAttribute For() {
        static_assert(sizeof...(Interfaces) > 0, "name at least one interface the reference must implement");
        const TypeKey types[] = {TypeKey::Of<Interfaces>()...};
        return InterfaceCheckerAttribute(types);
    }

    const std::vector<TypeKey>& Types() const { return types_; }

private:
    std::vector<TypeKey> types_;
};

}  // namespace General::Mediator
