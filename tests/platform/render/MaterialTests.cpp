// Materials: clones that change on their own, and sharing by identity.

#include <memory>

#include <gtest/gtest.h>

#include "platform/math/MathMatchers.h"
#include "platform/render/Material.h"

namespace Veltra {
namespace {

// Checks that a Material is a value with defaults and also a shared object with an identity. Clone
// gives a separate object with the same name, colour, mode and shader, while copies of one
// shared_ptr all reach the same material and see each other's changes. Transparency is read from
// the render mode, so colour and mode can be set in either order. Each test builds its own
// materials and passes no state on.
TEST(MaterialTest, StartsOpaqueWhiteWithTheLitShader) {
    const Material material;
    EXPECT_EQ(material.Color(), Color::White());
    EXPECT_EQ(material.Mode(), RenderMode::Opaque);
    EXPECT_FALSE(material.IsTransparent());
    EXPECT_EQ(material.Shader(), "Lit");
}

TEST(MaterialTest, ACloneCopiesEveryValueAndThenChangesOnItsOwn) {
    auto original = std::make_shared<Material>("Brick", Color::Red(), RenderMode::Transparent);
    original->SetShader("Unlit");
    const auto clone = original->Clone();

    // Comparing shared_ptrs compares addresses. If Clone handed back the same object, the changes
    // below would reach the original, so the test stops here.
    ASSERT_NE(clone, original);
    EXPECT_EQ(clone->Name(), "Brick");
    EXPECT_EQ(clone->Color(), Color::Red());
    EXPECT_TRUE(clone->IsTransparent());
    EXPECT_EQ(clone->Shader(), "Unlit");

    clone->SetColor(Color::Blue());
    clone->SetMode(RenderMode::Opaque);
    clone->SetName("Other");
    EXPECT_EQ(original->Color(), Color::Red());
    EXPECT_TRUE(original->IsTransparent());
    EXPECT_EQ(original->Name(), "Brick");
}

TEST(MaterialTest, HoldersOfOneSharedMaterialSeeItsChanges) {
    const auto shared = std::make_shared<Material>("Wall");
    const std::shared_ptr<Material> first = shared;
    const std::shared_ptr<Material> second = shared;
    first->SetColor(Color::Green());
    EXPECT_EQ(second->Color(), Color::Green());
    // Same values do not make the same material: identity is the object.
    EXPECT_NE(shared->Clone(), shared);
}

TEST(MaterialTest, TransparencyIsTheModeNotTheAlpha) {
    Material material;
    material.SetColor(Color::White().WithAlpha(0.25f));
    EXPECT_FALSE(material.IsTransparent()) << "a translucent colour on an opaque material stays opaque";
    material.SetMode(RenderMode::Transparent);
    material.SetColor(Color::Black());
    EXPECT_TRUE(material.IsTransparent()) << "SetColor keeps the mode";
}

}  // namespace
}  // namespace Veltra
