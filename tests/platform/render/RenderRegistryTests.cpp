// The renderer's lists: what is switched on is listed, what is switched off or
// destroyed is not, and the renderers that stay keep their slots.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;

// The list holds plain pointers and may have null slots between live ones, so whoever walks it
// must skip the nulls, as Listed does.
class RenderRegistryTest : public Testing::EngineFixture {
protected:
    MeshRenderer& AddRenderer() { return MainScene().CreateObject("Item").AddComponent<MeshRenderer>(); }
    static std::size_t Listed() {
        const auto& list = RenderRegistry::Renderers();
        return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](auto* r) { return r; }));
    }
};

TEST_F(RenderRegistryTest, RenderersAreListedWhileActiveAndEnabled) {
    MeshRenderer& a = AddRenderer();
    MeshRenderer& b = AddRenderer();
    MeshRenderer& c = AddRenderer();
    EXPECT_THAT(RenderRegistry::Renderers(), ElementsAre(&a, &b, &c));
    b.SetEnabled(false);
    // Switching off empties the slot instead of closing the gap, so c stays at index 2.
    EXPECT_THAT(RenderRegistry::Renderers(), ElementsAre(&a, nullptr, &c)) << "the others keep their slots";
    c.GetSceneObject().SetActive(false);
    // With c gone too, slots 1 and 2 are both empty and at the end, so the list shrinks to one
    // entry.
    EXPECT_THAT(RenderRegistry::Renderers(), ElementsAre(&a)) << "empty slots at the end go";
    b.SetEnabled(true);
    c.GetSceneObject().SetActive(true);
    // Only the count is checked, which leaves open the slots b and c come back to.
    EXPECT_EQ(Listed(), 3u);
    Object::DestroyImmediate(a.GetSceneObject());
    EXPECT_EQ(Listed(), 2u);
    MeshRenderer& d = AddRenderer();
    // Destroying a freed the first slot while b and c filled the other two, so d must land at
    // index 0 and not at the end.
    EXPECT_EQ(RenderRegistry::Renderers()[0], &d) << "a free slot is used again";
}

TEST_F(RenderRegistryTest, AnEngineThatEndsLeavesEmptyLists) {
    AddRenderer();
    MainScene().CreateObject("Sparks").AddComponent<ParticleSystem>();
    MainScene().CreateObject("Camera").AddComponent<Camera>();
    MainScene().CreateObject("Sun").AddComponent<Light>();
    // The lists are reached through the class and so outlast the engine. An entry left behind
    // would point at a destroyed component; one of each kind was added so that each list had
    // something to lose.
    Restart();
    EXPECT_TRUE(RenderRegistry::Renderers().empty());
    EXPECT_TRUE(RenderRegistry::ParticleSystems().empty());
    EXPECT_TRUE(RenderRegistry::Cameras().empty());
    EXPECT_TRUE(RenderRegistry::Lights().empty());
}

// The role passes on whether a light is lost through its component or through its object. With no
// light left Main gives null, so callers have to check.
TEST_F(RenderRegistryTest, TheMainLightIsTheFirstOneSwitchedOn) {
    Light& first = MainScene().CreateObject("Sun").AddComponent<Light>();
    Light& second = MainScene().CreateObject("Moon").AddComponent<Light>();
    EXPECT_EQ(Light::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Light::Main(), &second);
    second.GetSceneObject().SetActive(false);
    EXPECT_EQ(Light::Main(), nullptr);
}

}  // namespace
}  // namespace Veltra
