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

class Journaling : public Component {
public:
    Journaling(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void OnDisable() override { journal_.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override {
        journal_.push_back(name_ + ".OnDestroy");
        if (alsoDestroy) Object::Destroy(*alsoDestroy);
    }
    Object* alsoDestroy = nullptr;

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class Plain : public Component {};

class DestructionTest : public Testing::EngineFixture {
protected:
    // The journal must outlive the components that write into it.
    ~DestructionTest() override { GetEngine().Shutdown(); }
    std::vector<std::string> journal;
};

TEST_F(DestructionTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject& object = MainScene().CreateObject("A");
    auto& component = object.AddComponent<Journaling>(journal, "A");
    const Handle<SceneObject> objectHandle(object);
    const Handle<Journaling> componentHandle(component);

    Object::Destroy(object);
    EXPECT_TRUE(objectHandle.IsAlive()) << "still there for the rest of the frame";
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
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_EQ(object.GetComponent<Journaling>(), nullptr);
    EXPECT_NE(object.GetComponent<Plain>(), nullptr);
}

TEST_F(DestructionTest, DestroyingTwiceIsHarmless) {
    SceneObject& object = MainScene().CreateObject("A");
    object.AddComponent<Journaling>(journal, "A");
    Object::Destroy(object);
    Object::Destroy(object);
    Step();
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(DestructionTest, AHandleStaysDeadWhenItsSlotIsReused) {
    const Handle<SceneObject> old(MainScene().CreateObject("Old"));
    Object::DestroyImmediate(*old);
    // The freed slot goes to the next object; the old handle must not see it.
    const Handle<SceneObject> fresh(MainScene().CreateObject("New"));
    EXPECT_EQ(old.Id().index, fresh.Id().index);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_TRUE(fresh.IsAlive());
}

TEST_F(DestructionTest, ADestroyFromOnDestroyIsCarriedOutInTheSameFrame) {
    SceneObject& first = MainScene().CreateObject("First");
    SceneObject& second = MainScene().CreateObject("Second");
    first.AddComponent<Journaling>(journal, "First").alsoDestroy = &second;
    second.AddComponent<Journaling>(journal, "Second");
    const Handle<SceneObject> secondHandle(second);

    Object::Destroy(first);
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

TEST_F(DestructionTest, NoObjectOutlivesItsEngine) {
    const std::size_t before = ObjectTable::LiveCount();
    SceneObject& root = MainScene().CreateObject("Root");
    GetWorld().CreateObject("Child", &root).AddComponent<Plain>();
    GetWorld().MarkPersistent(root);
    MainScene().CreateObject("Other");
    EXPECT_EQ(ObjectTable::LiveCount(), before + 4);
    GetEngine().Shutdown();
    EXPECT_EQ(ObjectTable::LiveCount(), before);
}

}  // namespace
}  // namespace Veltra
