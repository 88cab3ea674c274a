#pragma once
// One serialized field of a type: its name, the member it lives in and whether it is persisted.
//
// A type lists its fields once, in declaration order, as a static `Fields()` returning a tuple:
//
//     static constexpr auto Fields() {
//         return std::tuple{General::SaveLoad::Field{"currentLevel", &LevelsDb::currentLevel},
//                           General::SaveLoad::NotPersisted("sessionTryAmount",
//                                                           &LevelsDb::sessionTryAmount)};
//     }
//
// Every writer and reader (the JSON serializer, the per-field settings store) walks that one
// list. A not-persisted field is part of the description but is never written or read; it is
// marked in the field's type, so such a field needs no written form at all.

#include <string>
#include <string_view>

#include "data/saveload/TypeName.h"

namespace General::SaveLoad {

template <typename Owner, typename Member, bool IsPersisted = true>
class Field {
public:
    using OwnerType = Owner;
    using ValueType = Member;
    static constexpr bool kPersisted = IsPersisted;

    constexpr Field(std::string_view name, Member Owner::*member) : name_(name), member_(member) {}

    constexpr std::string_view Name() const { return name_; }
    constexpr bool Persisted() const { return kPersisted; }
    constexpr Member Owner::*Pointer() const { return member_; }

    // The field inside `object`.
    constexpr Member& Of(Owner& object) const { return object.*member_; }
    constexpr const Member& Of(const Owner& object) const { return object.*member_; }

    // The field's type name, for writers that key their entries by type (see TypeName.h).
    static std::string Type() requires HasTypeName<Member> { return TypeName<Member>::Get(); }

private:
    std::string_view name_;
    Member Owner::*member_;
};

// A field that is described but never written or read (run-time state of a record).
template <typename Owner, typename Member>
constexpr Field<Owner, Member, false> NotPersisted(std::string_view name, Member Owner::*member) {
    return Field<Owner, Member, false>(name, member);
}

}  // namespace General::SaveLoad
