#pragma once
// Who is asking the registry: the run-time type of the calling object.
//
// Permission lists name caller types, and a caller is what it really is, not what the
// pointer it hands over says: a listed component that looks a type up through a
// base-class pointer is let in, and an unlisted one passed as a listed base is not.
// A null caller pointer, or a caller type without virtual functions, is its declared type.

#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/mediator/TypeKey.h"

namespace General::Mediator {

class CallerType {
public:
    // No caller (reported as "AppealType is null." by the permission check).
    CallerType() = default;
    // A caller of exactly this type; a default key gives no caller.
    CallerType(TypeKey type) : declared_(type), runTime_(type.RunTimeType()) {}

    template <typename Caller>
    static CallerType Of(const Caller* appealType) {
        CallerType caller(TypeKey::Of<Caller>());
        if constexpr (std::is_polymorphic_v<Caller>) {
            if (appealType != nullptr) {
                caller.runTime_ = &typeid(*appealType);
            }
        }
        return caller;
    }

    bool IsNull() const { return runTime_ == nullptr; }
    // Whether the caller is of exactly this type.
    bool Is(TypeKey type) const {
        return runTime_ != nullptr && type.RunTimeType() != nullptr && *runTime_ == *type.RunTimeType();
    }
    // The full name of the run-time type, for messages.
    std::string Name() const;

private:
    TypeKey declared_;
    const std::type_info* runTime_ = nullptr;
};

}  // namespace General::Mediator
