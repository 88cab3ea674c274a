#pragma once
// The objects registered under one group type, in registration order, as the registry
// hands them out. A lookup hands out the registry's own group, not a copy: it is pruned
// of gone members at every lookup, so read it right after the lookup and do not keep the
// raw pointers beyond the current call.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/mediator/ComponentGroupBase.h"

namespace General::Mediator {

template <typename T>
class ComponentGroup final : public ComponentGroupBase {
public:
    using Iterator = typename std::vector<T*>::const_iterator;

    static std::unique_ptr<ComponentGroupBase> Make() { return std::make_unique<ComponentGroup<T>>(); }

    std::size_t Count() const override { return items_.size(); }
    TypeKey MemberType() const override { return TypeKey::Of<T>(); }
    bool Empty() const { return items_.empty(); }

    T* operator[](std::size_t index) const { return items_[index]; }
    const std::vector<T*>& Items() const { return items_; }
    Iterator begin() const { return items_.begin(); }
    Iterator end() const { return items_.end(); }
    // The shared reference of a plain member, for callers that keep it; nullptr for an
    // engine object.
    std::shared_ptr<T> SharedAt(std::size_t index) const { return references_[index].template SharedAs<T>(); }

private:
    void Append(const ObjectReference& member) override {
        T* item = member.As<T>();
        if (item == nullptr) {
            return;
        }
        items_.push_back(item);
        references_.push_back(member);
    }

    void RemoveGone(ComponentType groupKind) override {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < references_.size(); ++i) {
            if (IsGone(references_[i], groupKind)) {
                continue;
            }
            if (kept != i) {
                items_[kept] = items_[i];
                references_[kept] = std::move(references_[i]);
            }
            ++kept;
        }
        items_.resize(kept);
        references_.resize(kept);
    }

    static bool IsGone(const ObjectReference& member, ComponentType groupKind) {
        if (groupKind == ComponentType::VeltraType) {
            return member.Kind() != ComponentType::VeltraType || !member.IsAlive();
        }
        return !member.IsAlive();
    }

    std::vector<T*> items_;
    std::vector<ObjectReference> references_;
};

}  // namespace General::Mediator
