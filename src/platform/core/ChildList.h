#pragma once
// The scene objects that a parent (or a scene, as its roots) owns, in order.
//
// A destroyed object is swept out of its list when the destruction that removed it ends
// (World::RunDestruction's pass, or a DestroyImmediate call), or sooner, the moment
// anyone reads the list. Destroying N siblings so costs one pass over the list instead of
// N searches and N shifts, and every reader still sees only live objects, exactly as if
// each had been taken out at once.

#include <cstddef>
#include <memory>
#include <vector>

namespace Veltra {

class SceneObject;

class ChildList {
public:
    using Items = std::vector<std::unique_ptr<SceneObject>>;

    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    std::size_t Size() const { return Live().size(); }
    bool Empty() const { return Live().empty(); }
    SceneObject& At(std::size_t index) const { return *Live().at(index); }
    Items::const_iterator begin() const { return Live().begin(); }
    Items::const_iterator end() const { return Live().end(); }

    void PushBack(std::unique_ptr<SceneObject> object);
    // Takes the object out of the list; nullptr when it is not in it.
    std::unique_ptr<SceneObject> Take(const SceneObject& object);
    // The live objects, for reordering them in place.
    Items& Mutable() { return Live(); }

    // Notes that a member has just been destroyed; true when the list was clean until now,
    // so that the caller queues one sweep for it.
    bool MarkDestroyed();
    // Frees the destroyed members, if any; keeps the order of the others.
    void Sweep() const;

private:
    Items& Live() const {
        if (hasDestroyed_) Sweep();
        return items_;
    }

    mutable Items items_;
    mutable bool hasDestroyed_ = false;
};

}  // namespace Veltra
