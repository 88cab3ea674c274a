#pragma once
// A fresh engine per test with helpers that build the usual physics scenes:
// unit cubes, floors and trigger boxes, stepped one fixed step per frame.

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace Veltra::Testing {

enum class BodyKind { Static, Kinematic, Dynamic };

inline const char* ToString(BodyKind kind) {
    switch (kind) {
        case BodyKind::Static:
            return "Static";
        case BodyKind::Kinematic:
            return "Kinematic";
        case BodyKind::Dynamic:
            return "Dynamic";
    }
    return "?";
}

// Writes "Enter:Other" and "Exit:Other" (the other collider's object) into a
// journal, prefixed with its own object's name: "Hole Enter:Cube".
class TriggerJournal : public Component {
public:
    explicit TriggerJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }

private:
    void Write(const char* what, Collider& other) { journal_.push_back(Name() + " " + what + ":" + other.Name()); }
    std::vector<std::string>& journal_;
};

class PhysicsFixture : public EngineFixture {
protected:
    // Journals must outlive the components that write into them.
    ~PhysicsFixture() override { GetEngine().Shutdown(); }

    PhysicsWorld& Physics() { return GetEngine().GetPhysics(); }

    // A box: a static collider, or one with a kinematic or dynamic body.
    SceneObject& MakeBox(const std::string& name, const Vector3& position, BodyKind kind = BodyKind::Dynamic,
                         const Vector3& size = Vector3::One()) {
        SceneObject& object = MainScene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        if (kind != BodyKind::Static) object.AddComponent<Rigidbody>().SetKinematic(kind == BodyKind::Kinematic);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }
    // A wide static floor whose top face is at y = top.
    SceneObject& MakeFloor(float top = 0.0f) {
        return MakeBox("Floor", {0.0f, top - 0.5f, 0.0f}, BodyKind::Static, {40.0f, 1.0f, 40.0f});
    }
    // A static trigger box that journals what enters and leaves it.
    SceneObject& MakeTrigger(const std::string& name, const Vector3& position, const Vector3& size) {
        SceneObject& object = MakeBox(name, position, BodyKind::Static, size);
        object.GetComponent<BoxCollider>()->SetTrigger(true);
        object.AddComponent<TriggerJournal>(journal);
        return object;
    }

    static Rigidbody& BodyOf(SceneObject& object) { return *object.GetComponent<Rigidbody>(); }
    static BoxCollider& ColliderOf(SceneObject& object) { return *object.GetComponent<BoxCollider>(); }
    static Vector3 PositionOf(SceneObject& object) { return object.GetTransform().Position(); }

    std::vector<std::string> journal;
};

}  // namespace Veltra::Testing
