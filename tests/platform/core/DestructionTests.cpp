// Deferred destruction, and handles that see it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;

// Checks when destruction takes effect and what handles, child lists and callbacks show before and
// after. Destroy leaves its target in place until the end of the frame, so tests call Step before
// they look; DestroyImmediate finishes within the call. Journaling components append their
// callbacks to one journal shared through the fixture, which gives the order across objects.
// Handles taken beforehand tell afterwards whether a target is gone, since plain references to it
// can no longer be used.
class Journaling : public Component {
public:
    Journaling(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void OnDisable() override { journal_.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override {
        journal_.push_back(name_ + ".OnDestroy");
        // Requested after the own entry is written, from inside a destruction that is already
        // under way. The pointer is not owned, and its target must still exist at this moment.
        if (alsoDestroy) Object::Destroy(*alsoDestroy);
    }
    Object* alsoDestroy = nullptr;

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

// Has no callbacks; it stands for a second component type that must be left untouched.
class Plain : public Component {};

class DestructionTest : public Testing::EngineFixture {
protected:
    // The journal must outlive the components that write into it.
    ~DestructionTest() override { GetEngine().Shutdown(); }
    // A derived class's members are destroyed before its base. Without the Shutdown in the
    // destructor, the components would still be alive when this vector is gone, and their last
    // callbacks would write into it.
    std::vector<std::string> journal;
};

TEST_F(DestructionTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject& object = MainScene().CreateObject("A");
    auto& component = object.AddComponent<Journaling>(journal, "A");
    const Handle<SceneObject> objectHandle(object);
    const Handle<Journaling> componentHandle(component);

    Object::Destroy(object);
    EXPECT_TRUE(objectHandle.IsAlive()) << "still there for the rest of the frame";
    // Destroy itself runs no callback; OnDisable and OnDestroy both wait for the end of the frame.
    EXPECT_TRUE(journal.empty());

    Step();
    EXPECT_FALSE(objectHandle.IsAlive());
    EXPECT_EQ(componentHandle.Get(), nullptr);
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy"));
    EXPECT_EQ(MainScene().RootCount(), 0u);
}

TEST_F(DestructionTest, DestroyingAnObjectDestroysItsChildrenAndTheirComponents) {
    SceneObject& parent = MainScene().CreateObject("Parent");
    SceneObject& child = GetWorld().CreateObject("Child", &parent);
    SceneObject& grandchild = GetWorld().CreateObject("Grandchild", &child);
    // The journal sits two levels below the destroyed object, so its entries show that destruction
    // goes down the whole tree.
    grandchild.AddComponent<Journaling>(journal, "G");
    const Handle<SceneObject> handles[] = {parent, child, grandchild};

    Object::Destroy(parent);
    Step();
    for (const auto& handle : handles) EXPECT_FALSE(handle.IsAlive());
    EXPECT_THAT(journal, ElementsAre("G.OnDisable", "G.OnDestroy"));
}

TEST_F(DestructionTest, DestroyingAComponentLeavesItsObject) {
    SceneObject& object = MainScene().CreateObject("A");
    auto& doomed = object.AddComponent<Journaling>(journal, "A");
    object.AddComponent<Plain>();
    const Handle<Journaling> doomedHandle(doomed);

    Object::Destroy(doomed);
    Step();
    EXPECT_FALSE(doomedHandle.IsAlive());
    // One of two components is left. The two lookups then show that it is the right one and that
    // the object no longer finds the other.
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_EQ(object.GetComponent<Journaling>(), nullptr);
    EXPECT_NE(object.GetComponent<Plain>(), nullptr);
}

TEST_F(DestructionTest, DestroyingTwiceIsHarmless) {
    SceneObject& object = MainScene().CreateObject("A");
    object.AddComponent<Journaling>(journal, "A");
    Object::Destroy(object);
    // The second request comes while the first is still pending. The callbacks must run once, as
    // the journal's two entries show.
    Object::Destroy(object);
    Step();
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(DestructionTest, AHandleStaysDeadWhenItsSlotIsReused) {
    const Handle<SceneObject> old(MainScene().CreateObject("Old"));
    // Immediate, so that the slot is free before the next object is created.
    Object::DestroyImmediate(*old);
    // The freed slot goes to the next object; the old handle must not see it.
    const Handle<SceneObject> fresh(MainScene().CreateObject("New"));
    // Both handles have the same index, yet one is dead and one alive: the index alone does not
    // decide what a handle refers to.
    EXPECT_EQ(old.Id().index, fresh.Id().index);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_TRUE(fresh.IsAlive());
}

TEST_F(DestructionTest, ADestroyFromOnDestroyIsCarriedOutInTheSameFrame) {
    SceneObject& first = MainScene().CreateObject("First");
    SceneObject& second = MainScene().CreateObject("Second");
    // Nothing else asks for Second to be destroyed. Its request comes from First's OnDestroy,
    // while the end of the frame is being worked through.
    first.AddComponent<Journaling>(journal, "First").alsoDestroy = &second;
    second.AddComponent<Journaling>(journal, "Second");
    const Handle<SceneObject> secondHandle(second);

    Object::Destroy(first);
    // One frame has to cover both objects. The journal then shows First finished before Second is
    // even disabled.
    Step();
    EXPECT_FALSE(secondHandle.IsAlive());
    EXPECT_THAT(journal, ElementsAre("First.OnDisable", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"));
}

TEST_F(DestructionTest, DestroyImmediateIsAtOnce) {
    SceneObject& object = MainScene().CreateObject("A");
    object.AddComponent<Journaling>(journal, "A");
    const Handle<SceneObject> handle(object);
    Object::DestroyImmediate(object);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

// ---- many siblings at once: each list is swept once, and nobody sees the dead

// Writes down, as it is destroyed, the names of its parent's children that are still there.
class SiblingCounter : public Component {
public:
    explicit SiblingCounter(std::vector<std::string>& journal) : journal_(journal) {}
    void OnDestroy() override {
        // The parent is not checked for null, so this component belongs on a child. The parent
        // must still be reachable while the child is being destroyed.
        const SceneObject& parent = *GetSceneObject().Parent();
        std::string seen = GetSceneObject().Name() + " sees";
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) seen += " " + parent.GetChild(i).Name();
        journal_.push_back(seen);
    }

private:
    std::vector<std::string>& journal_;
};

class SiblingDestructionTest : public DestructionTest {
protected:
    // Children are named after their starting index, "0", "1" and so on, so a name still tells the
    // old position after others have gone.
    SceneObject& MakeParent(int children) {
        SceneObject& parent = MainScene().CreateObject("Parent");
        for (int i = 0; i < children; ++i) GetWorld().CreateObject(std::to_string(i), &parent);
        return parent;
    }
    static std::vector<std::string> Names(const SceneObject& parent) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.GetChild(i).Name());
        return names;
    }
};

TEST_F(SiblingDestructionTest, DestroyingEveryOtherChildKeepsTheOrderOfTheRest) {
    SceneObject& parent = MakeParent(6);
    // The loop relies on Destroy leaving the list alone until the end of the frame. If it removed
    // at once, then after "0" was gone index 2 would hold "3", and the wrong child would go.
    for (std::size_t i = 0; i < 6; i += 2) Object::Destroy(parent.GetChild(i));

    Step();

    EXPECT_THAT(Names(parent), ElementsAre("1", "3", "5"));
    // The child now at index 1 is "3", which began at index 3: its own sibling index must follow
    // when the list closes up.
    EXPECT_EQ(parent.GetChild(1).SiblingIndex(), 1u);
}

TEST_F(SiblingDestructionTest, ADyingChildSeesOnlyTheSiblingsNotYetDestroyed) {
    SceneObject& parent = MakeParent(3);
    for (std::size_t i = 0; i < 3; ++i) parent.GetChild(i).AddComponent<SiblingCounter>(journal);
    for (std::size_t i = 0; i < 3; ++i) Object::Destroy(parent.GetChild(i));

    Step();

    // A child still finds itself in the list during its own OnDestroy, but no longer those
    // destroyed before it, so the lists shrink from 0 1 2 to 1 2 to 2.
    EXPECT_THAT(journal, ElementsAre("0 sees 0 1 2", "1 sees 1 2", "2 sees 2"));
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST_F(SiblingDestructionTest, DestroyChildrenImmediateTakesThemAllInOrderAtOnce) {
    SceneObject& parent = MakeParent(4);
    std::vector<Handle<SceneObject>> children;
    for (std::size_t i = 0; i < 4; ++i) {
        parent.GetChild(i).AddComponent<Journaling>(journal, std::to_string(i));
        children.emplace_back(parent.GetChild(i));
    }

    // No Step follows, so everything below must be true when the call returns. Each child runs
    // both of its callbacks before the next one starts.
    GetWorld().DestroyChildrenImmediate(parent);

    EXPECT_EQ(parent.ChildCount(), 0u);
    for (const auto& child : children) EXPECT_FALSE(child.IsAlive());
    EXPECT_THAT(journal, ElementsAre("0.OnDisable", "0.OnDestroy", "1.OnDisable", "1.OnDestroy", "2.OnDisable",
                                     "2.OnDestroy", "3.OnDisable", "3.OnDestroy"));
}

TEST_F(SiblingDestructionTest, AChildAndItsParentDestroyedInOneFrameBothGo) {
    SceneObject& root = MainScene().CreateObject("Root");
    SceneObject& parent = GetWorld().CreateObject("Parent", &root);
    SceneObject& child = GetWorld().CreateObject("Child", &parent);
    GetWorld().CreateObject("Sibling", &root);
    const Handle<SceneObject> parentHandle(parent), childHandle(child);

    // The child is covered twice, by its own request and by its parent's. Sibling, under the same
    // root, must stay.
    Object::Destroy(child);
    Object::Destroy(parent);
    Step();

    EXPECT_FALSE(parentHandle.IsAlive());
    EXPECT_FALSE(childHandle.IsAlive());
    EXPECT_THAT(Names(root), ElementsAre("Sibling"));
}

TEST_F(SiblingDestructionTest, AnOnDestroyThatDestroysASiblingAtOnceLeavesNoDeadChild) {
    SceneObject& parent = MakeParent(3);
    struct Immediate : Component {
        Object* target = nullptr;
        void OnDestroy() override { Object::DestroyImmediate(*target); }
    };
    // Child 0 destroys child 2 at once, during its own destruction. The parent's list changes
    // while it is being worked on, and afterwards neither may be left in it.
    parent.GetChild(0).AddComponent<Immediate>().target = &parent.GetChild(2);

    Object::Destroy(parent.GetChild(0));
    Step();

    EXPECT_THAT(Names(parent), ElementsAre("1"));
}

TEST_F(DestructionTest, NoObjectOutlivesItsEngine) {
    // The table counts objects across engines, and the fixture's engine may already hold some, so
    // the test compares with this starting number.
    const std::size_t before = ObjectTable::LiveCount();
    SceneObject& root = MainScene().CreateObject("Root");
    GetWorld().CreateObject("Child", &root).AddComponent<Plain>();
    // Persistence does not exempt an object from the engine's shutdown.
    GetWorld().MarkPersistent(root);
    MainScene().CreateObject("Other");
    // Three scene objects and one component make four: components count as objects too.
    EXPECT_EQ(ObjectTable::LiveCount(), before + 4);
    // The fixture's destructor calls Shutdown again, so a second call has to be harmless.
    GetEngine().Shutdown();
    EXPECT_EQ(ObjectTable::LiveCount(), before);
}

}  // namespace
}  // namespace Veltra
