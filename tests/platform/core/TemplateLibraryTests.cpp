// Object templates: named recipes for scene object hierarchies.

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

class Barrel : public Component {
public:
    // The template adds this component before it creates "Muzzle", so the child is found only if
    // Awake waits until the whole recipe has run.
    void Awake() override { sawMuzzle = GetSceneObject().Find("Muzzle") != nullptr; }
    bool sawMuzzle = false;
};

class TemplateLibraryTest : public Testing::EngineFixture {
protected:
    TemplateLibraryTest() {
        MainScene();
        Templates().Register("Cannon", [](SceneObject& root) {
            root.AddComponent<Barrel>();
            // The offset is local, so the muzzle follows the place and rotation given to each
            // copy.
            root.GetWorld().CreateObject("Muzzle", &root).GetTransform().SetLocalPosition({0, 0, 2});
        });
    }
    TemplateLibrary& Templates() { return GetEngine().GetTemplates(); }
};

TEST_F(TemplateLibraryTest, ACopyCarriesTheTemplatesNameAndHierarchy) {
    SceneObject* copy = Templates().Instantiate("Cannon");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Cannon");
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_EQ(copy->GetChild(0).Name(), "Muzzle");
    // No parent was given, so the copy is expected in the active scene.
    EXPECT_EQ(&copy->GetScene(), GetWorld().ActiveScene());
}

TEST_F(TemplateLibraryTest, AwakeSeesTheWholeCopy) {
    SceneObject* copy = Templates().Instantiate("Cannon");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetComponent<Barrel>()->sawMuzzle);
}

TEST_F(TemplateLibraryTest, ACopyGoesUnderItsParentAtTheGivenPlace) {
    SceneObject& mount = MainScene().CreateObject("Mount");
    mount.GetTransform().SetPosition({10, 0, 0});
    // The place is in world space, although a parent is given. With the mount at x = 10, a world x
    // of 10 leaves a local x of 0; a place read as local would put the copy at x = 20.
    SceneObject* copy = Templates().Instantiate("Cannon", {10, 5, 0}, Quaternion::Euler(0, 90, 0), &mount);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &mount);
    const Vector3 position = copy->GetTransform().Position();
    EXPECT_NEAR(position.y, 5.0f, 1e-5f);
    EXPECT_NEAR(copy->GetTransform().LocalPosition().x, 0.0f, 1e-5f);
    // The muzzle is 2 units ahead of the cannon, which now faces +X.
    EXPECT_NEAR(copy->GetChild(0).GetTransform().Position().x, 12.0f, 1e-4f);
}

TEST_F(TemplateLibraryTest, AnUnknownTemplateGivesNothingAndSaysSoOnceForEachName) {
    Testing::LogCapture log;
    // Repeats one missing name 21 times, and a single error is expected for all of them.
    for (int retry = 0; retry < 21; ++retry) EXPECT_EQ(Templates().Instantiate("Nothing"), nullptr);
    // A second name must still be reported, which shows that the silence is kept per name and not
    // for the library as a whole.
    EXPECT_EQ(Templates().Instantiate("Neither"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Object template 'Nothing' does not exist."), 1u) << log;
    EXPECT_EQ(log.Count(LogType::Error, "Object template 'Neither' does not exist."), 1u) << log;
    // The total rules out messages of other wording or type.
    EXPECT_EQ(log.Size(), 2u) << log;
}

}  // namespace
}  // namespace Veltra
