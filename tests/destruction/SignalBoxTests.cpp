// The pooled hit flash: its own material, the fade in and out over its target, and its
// way back to the pool, also when it is switched off half-way.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "destruction/SignalBox.h"
#include "destruction/WallFixture.h"
#include "framework/pool/Pool.h"

namespace Ferrox::Testing {
namespace {

using ObjectPool::ObjectPooler;
using ObjectPool::PooledObjectType;
using Veltra::Vector3;

// Takes flashes from the pooler, plays them over a target object and steps the engine frame by
// frame, reading the alpha of the box's material to see how far the fade has come. The pool's
// count of idle objects is read before a box is taken and again once the flash is over, so equal
// counts mean that the box went back. The tests end a flash in three ways: it runs out, its object
// is switched off, or its target is destroyed.
class SignalBoxTest : public WallFixture {
protected:
    SignalBox& TakeBox() {
        Veltra::SceneObject* object = ObjectPooler::Instance().GetObject(PooledObjectType::DamageSignalBox);
        EXPECT_NE(object, nullptr) << log;
        return *object->GetComponent<SignalBox>();
    }
    std::size_t IdleBoxes() {
        return ObjectPooler::Instance().GetPool(PooledObjectType::DamageSignalBox)->Objects().Size();
    }
    float Alpha(const SignalBox& box) const { return box.CurrentMaterial()->Color().a; }

    // Stands away from the origin, so a box that never moved to its target would fail the position
    // check.
    Veltra::SceneObject& Target() {
        Veltra::SceneObject& target = MainScene().CreateObject("Target");
        target.GetTransform().SetPosition({4.0f, 2.0f, 0.0f});
        return target;
    }
};

TEST_F(SignalBoxTest, EachBoxFadesAMaterialOfItsOwn) {
    SignalBox& first = TakeBox();
    SignalBox& second = TakeBox();

    const auto* renderer = first.GetComponent<Veltra::MeshRenderer>();
    EXPECT_EQ(renderer->SharedMaterial(), first.CurrentMaterial());
    // Were the referenced material itself faded, every box sharing it would change alpha together.
    EXPECT_NE(first.CurrentMaterial(), first.materialReference);
    EXPECT_NE(first.CurrentMaterial(), second.CurrentMaterial());
    EXPECT_TRUE(first.CurrentMaterial()->IsTransparent());
}

TEST_F(SignalBoxTest, AFlashFadesInHoldsFadesOutAndGoesBackToThePool) {
    const std::size_t idle = IdleBoxes();
    SignalBox& box = TakeBox();
    box.maxOpacity = 0.5f;
    box.fadeTime = 0.1f;
    box.idleTime = 0.2f;
    box.Play(Target().GetTransform());
    EXPECT_EQ(Alpha(box), 0.0f);

    std::vector<float> alphas;
    // Fade-in and hold take 0.1 + 0.2 s, which is 15 frames of 0.02 s, and leave 15 for the
    // fade-out. The cap makes a flash that never ends fail instead of hanging the test.
    for (int frame = 0; frame < 30 && box.GetSceneObject().ActiveSelf(); ++frame) {
        Step(1, 0.02f);
        // Read after the step, so the alpha of the frame that switches the box off is recorded
        // too.
        alphas.push_back(Alpha(box));
    }

    ASSERT_FALSE(alphas.empty());
    EXPECT_FLOAT_EQ(*std::max_element(alphas.begin(), alphas.end()), 0.5f);
    // The hold is 0.2 / 0.02 = 10 frames; asking for 9 leaves one for rounding at its edges.
    EXPECT_GE(std::count(alphas.begin(), alphas.end(), 0.5f), 9) << "held for 0.2 s of 0.02 s frames";
    EXPECT_EQ(alphas.back(), 0.0f);
    EXPECT_FALSE(box.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(box.IsSignalling());
    EXPECT_EQ(IdleBoxes(), idle);
}

TEST_F(SignalBoxTest, TheFlashFollowsItsTarget) {
    SignalBox& box = TakeBox();
    Veltra::SceneObject& target = Target();
    box.Play(target.GetTransform());

    Step();
    EXPECT_EQ(box.GetTransform().Position(), (Vector3{4.0f, 2.0f, 0.0f}));
    target.GetTransform().SetPosition({6.0f, -1.0f, 0.0f});
    target.GetTransform().SetEulerAngles({0.0f, 0.0f, 40.0f});
    Step();

    EXPECT_EQ(box.GetTransform().Position(), (Vector3{6.0f, -1.0f, 0.0f}));
    EXPECT_EQ(box.GetTransform().Rotation(), target.GetTransform().Rotation());
}

TEST_F(SignalBoxTest, SwitchedOffMidFlashItFinishesAtOnce) {
    const std::size_t idle = IdleBoxes();
    SignalBox& box = TakeBox();
    box.Play(Target().GetTransform());
    Step();
    // Without a flash still running here, the checks below would pass without testing anything.
    ASSERT_TRUE(box.IsSignalling());

    // No step follows, so the flash has to complete inside this call.
    box.GetSceneObject().SetActive(false);

    EXPECT_FALSE(box.IsSignalling());
    EXPECT_EQ(Alpha(box), 0.0f) << "completed: the fade-out's end value";
    EXPECT_EQ(IdleBoxes(), idle) << "and its last step gave it back";
    EXPECT_TRUE(log.Empty()) << log;
}

TEST_F(SignalBoxTest, ABoxWhoseTargetIsGoneStillFinishes) {
    const std::size_t idle = IdleBoxes();
    SignalBox& box = TakeBox();
    Veltra::SceneObject& target = Target();
    box.Play(target.GetTransform());
    Step();
    Veltra::Object::Destroy(target);

    Step(60);

    EXPECT_FALSE(box.GetSceneObject().ActiveSelf());
    EXPECT_EQ(IdleBoxes(), idle);
}

}  // namespace
}  // namespace Ferrox::Testing
