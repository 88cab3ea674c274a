#include "platform/core/ChildList.h"

#include <algorithm>
#include <utility>

#include "platform/core/SceneObject.h"

namespace Veltra {

ChildList::ChildList() = default;

ChildList::~ChildList() = default;

void ChildList::PushBack(std::unique_ptr<SceneObject> object) { Live().push_back(std::move(object)); }

std::unique_ptr<SceneObject> ChildList::Take(const SceneObject& object) {
    Items& items = Live();
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const std::unique_ptr<SceneObject>& s) { return s.get() == &object; });
    if (it == items.end()) return nullptr;
    std::unique_ptr<SceneObject> taken = std::move(*it);
    items.erase(it);
    return taken;
}

bool ChildList::MarkDestroyed() {
    const bool first = !hasDestroyed_;
    hasDestroyed_ = true;
    return first;
}

void ChildList::Sweep() const {
    if (!hasDestroyed_) return;
    // Cleared first, and the destroyed objects freed only once the list is consistent
    // again: freeing them runs destructors that may read this list.
    hasDestroyed_ = false;
    Items destroyed;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]->IsAlive())
            destroyed.push_back(std::move(items_[i]));
        else if (kept++ != i)
            items_[kept - 1] = std::move(items_[i]);
    }
    items_.resize(kept);
}

}  // namespace Veltra
