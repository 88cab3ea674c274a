/*
 * Builds a scene that shows each mecha body with each weapon, nine in all, firing without end at
 * panels in its own lane. Register only hands BuildShowroom to the scene manager; that function
 * lays out three floors of three lanes and then the camera. BuildMecha gives every mecha a
 * ShowroomGunner, whose Update then drives the firing frame by frame. The projectiles come from
 * the shared object pool, and the layout constants tie mechas, targets, labels and camera
 * together.
 */
#include "app/MechaShowroom.h"

#include <memory>
#include <string>

#include "combat/Bullet.h"
#include "combat/MechaAnimation.h"
#include "combat/MechaModel.h"
#include "destruction/DestructionController.h"
#include "destruction/PhysicsLayers.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Ferrox {

namespace {

using ObjectPool::PooledObjectType;
using Veltra::Vector3;

// Left to right. The value of a body also picks its projectile step and its title, so the order of
// the enum matters.
constexpr MechaType Bodies[] = {MechaType::Small, MechaType::Medium, MechaType::Large};
// Top to bottom.
constexpr WeaponType Tiers[] = {WeaponType::Minigun, WeaponType::Cannon, WeaponType::Rocket};
// Puts the floors at heights 13, 6.5 and 0.
constexpr float TierHeight = 6.5f;
constexpr float LaneWidth = 12.5f;
// From a mecha to the target panel in its lane.
constexpr float TargetDistance = 8.0f;
// A straight side view, a little from above so the floors show.
constexpr float ViewPitch = 6.0f;
constexpr int TargetPanels = 5;

// The projectile kind of a weapon at an upgrade step (0, 1, 2).
PooledObjectType BulletOf(WeaponType weapon, int step) {
    // Counts on the three projectile kinds of a weapon following each other in the enum: step 2 of
    // the cannon is CannonBullet01 plus 2. The step is not checked, so it must stay within 0 to 2.
    switch (weapon) {
        case WeaponType::Minigun:
            return static_cast<PooledObjectType>(static_cast<int>(PooledObjectType::MinigunBullet01) + step);
        case WeaponType::Cannon:
            return static_cast<PooledObjectType>(static_cast<int>(PooledObjectType::CannonBullet01) + step);
        case WeaponType::Rocket:
            return static_cast<PooledObjectType>(static_cast<int>(PooledObjectType::RocketBullet01) + step);
    }
    return PooledObjectType::MinigunBullet01;
}

// How a weapon fires in the showroom: bursts of shots a little apart, then a pause.
struct Pace {
    // At least 1, since the gunner divides its shot count by it.
    int burst;
    float between;
    float pause;
};

// The minigun's ten shots have nine gaps of 0.07 and then a pause of 1.1, so its round takes 1.73.
// The cannon's burst of one goes straight to the pause, and its gap of 0 is never used.
Pace PaceOf(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::Minigun:
            return {10, 0.07f, 1.1f};
        case WeaponType::Cannon:
            return {1, 0.0f, 1.3f};
        case WeaponType::Rocket:
            return {2, 0.35f, 1.4f};
    }
    return {1, 0.0f, 1.0f};
}

// Fires one arm of a showroom mecha as the shooting controller would (projectile at the
// muzzle in the Z = 0 plane, flash, the animator's "Shoot"), on a timer instead of a touch.
class ShowroomGunner final : public Veltra::Component {
public:
    Weapons::MechaRig rig;
    PooledObjectType bullet = PooledObjectType::MinigunBullet01;
    Pace pace{1, 0.0f, 1.0f};
    // Index into the rig's muzzles and flashes, and the number given to the animator. BuildMecha
    // leaves it at 1, so a pair fires from that arm alone.
    int arm = 1;
    // Time left to the next shot; BuildMecha sets it to the mecha's start delay.
    float wait = 0.0f;

    void Update() override {
        wait -= Veltra::Engine::Current().GetTime().DeltaTime();
        if (wait > 0.0f) return;
        Fire();
        ++shot_;
        // Added to the remainder rather than set, so time overshot by a frame is taken off the
        // next wait: a shot that comes 0.01 late is followed by one 0.06 later, not 0.07. At most
        // one shot leaves per frame.
        wait += shot_ % pace.burst == 0 ? pace.pause : pace.between;
    }

private:
    void Fire() {
        Veltra::SceneObject* muzzle = rig.projectileAnchorsByArm[arm].Get();
        Veltra::SceneObject* projectile = ObjectPool::ObjectPooler::Instance().GetObject(bullet);
        if (!muzzle || !projectile) return;
        const Veltra::Transform& from = muzzle->GetTransform();
        const Vector3 at = from.Position();
        // Keeps only the muzzle's pitch and fixes the turn at 90 degrees, so the shot flies along
        // the lane whatever way the animation swings the arm sideways.
        projectile->GetTransform().SetPositionAndRotation({at.x, at.y, 0.0f},
                                                          Veltra::Quaternion::Euler(from.EulerAngles().x, 90.0f, 0.0f));
        // Set before the trigger, so that the animator has the arm's number when the trigger takes
        // effect.
        rig.animator->SetInteger(Weapons::MechaAnimation::ShootIndex, arm);
        rig.animator->SetTrigger(Weapons::MechaAnimation::Shoot);
        if (Veltra::ParticleSystem* flash = rig.shootVfxsByArm[arm].Get()) flash->Play();
        if (auto* launched = projectile->GetComponent<Weapons::Bullet>()) launched->Launch(1.0f, 0.5f);
    }

    int shot_ = 0;
};

// Gives the block a look but no collider, so the floors have none and BuildTarget adds its own.
// The centre is relative to the parent, and the size is applied as a scale, so a scaled parent
// would stretch it.
Veltra::SceneObject& Block(Veltra::SceneObject& parent, const char* name, const Vector3& centre, const Vector3& size,
                           const Veltra::Color& color) {
    Veltra::SceneObject& block = parent.GetWorld().CreateObject(name, &parent);
    block.GetTransform().SetLocalPosition(centre);
    block.GetTransform().SetLocalScale(size);
    block.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
    block.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(std::make_shared<Veltra::Material>(name, color));
    return block;
}

// A stack of thin panels the targeting rays see, in the wall's colours.
void BuildTarget(Veltra::SceneObject& showroom, const Vector3& foot) {
    const Veltra::Color colors[] = {{0.86f, 0.22f, 0.18f, 1.0f},
                                    {0.96f, 0.74f, 0.16f, 1.0f},
                                    {0.18f, 0.45f, 0.85f, 1.0f},
                                    {0.22f, 0.68f, 0.34f, 1.0f}};
    for (int panel = 0; panel < TargetPanels; ++panel) {
        // Centres one unit apart, from 0.5 to 4.5 above the foot, with a height of 0.96 leave a
        // gap of 0.04 between panels. The fifth panel starts the four colours over.
        Veltra::SceneObject& block =
            Block(showroom, "Target", foot + Vector3{0.0f, 0.5f + static_cast<float>(panel), 0.0f}, {0.5f, 0.96f, 0.8f},
                  colors[panel % 4]);
        block.AddComponent<Veltra::BoxCollider>();
        block.SetLayer(PhysicsLayers::ActiveCube);
    }
}

// A name plate on the floor's front edge, under the mecha.
void AddLabel(Veltra::Scene& scene, const Vector3& at, const std::string& text) {
    // Made at the root of the scene with a world position, while mechas and targets are placed
    // relative to the showroom; the two agree as long as the showroom stays at the origin.
    Veltra::SceneObject& plate = scene.CreateObject("Label");
    plate.GetTransform().SetPosition(at);
    auto& canvas = plate.AddComponent<Veltra::Canvas>();
    canvas.SetWorldSpace(0.01f);
    canvas.Root().SetSizeDelta({720.0f, 90.0f});
    Veltra::SceneObject& line = scene.CreateObject("Text");
    line.SetParent(&plate, false);
    auto& rect = line.AddComponent<Veltra::RectTransform>();
    // Anchored to opposite corners with no size of its own, the text takes the whole plate and is
    // centred on it.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& label = line.AddComponent<Veltra::Text>();
    label.SetText(text);
    label.SetFontSize(62.0f);
    label.SetColor(Veltra::Color::White());
    label.SetAlignment({Veltra::HorizontalAlign::Center, Veltra::VerticalAlign::Middle});
    label.SetEffect(Veltra::Text::Effect::Shadow);
}

std::string TitleOf(MechaType body, WeaponType weapon) {
    // Both lists are indexed by enum value, so their order must follow the enums. The large body
    // with the cannon reads "Large cannon", with " (pair)" added when it carries two.
    constexpr const char* bodies[] = {"Small", "Medium", "Large"};
    constexpr const char* weapons[] = {"minigun", "cannon", "rocket launcher"};
    std::string title = std::string(bodies[static_cast<int>(body)]) + " " + weapons[static_cast<int>(weapon)];
    if (Weapons::MechaModel::IsTwoArmed(body, weapon)) title += " (pair)";
    return title;
}

void BuildMecha(Veltra::SceneObject& showroom, MechaType body, WeaponType weapon, const Vector3& at, float start) {
    Veltra::SceneObject& root = showroom.GetWorld().CreateObject("Mecha", &showroom);
    root.GetTransform().SetLocalPosition(at);
    // Facing +X, towards the target, as the level's spawn point turns a mecha to the wall.
    root.GetTransform().SetLocalRotation(Veltra::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto& gunner = root.AddComponent<ShowroomGunner>();
    gunner.rig = Weapons::MechaModel::Build(root, body, weapon);
    gunner.rig.animator->ApplyOverride(gunner.rig.overrideController);
    // The body serves as the upgrade step, so the three columns show a weapon's three projectiles:
    // small the first, large the third.
    gunner.bullet = BulletOf(weapon, static_cast<int>(body));
    gunner.pace = PaceOf(weapon);
    gunner.wait = start;
}

// Frames the three tiers from the first mecha's back to the last target.
void BuildCamera(Veltra::Scene& scene, float width) {
    Veltra::SceneObject& viewer = scene.CreateObject("ShowroomCamera");
    viewer.AddComponent<Veltra::Camera>();
    auto& rig = viewer.AddComponent<Veltra::CameraRig>();
    rig.SetViewRotation(Veltra::Quaternion::Euler(ViewPitch, 0.0f, 0.0f));
    rig.SetPadding(0.3f);
    // With a width of 37.5 the frame runs from x -2 to 36 and from y -0.5 to 18.2, which is 5.2
    // above the top floor.
    for (const Vector3& corner :
         {Vector3{-2.0f, -0.5f, 0.0f}, Vector3{width - 1.5f, -0.5f, 0.0f},
          Vector3{-2.0f, TierHeight * 2.0f + 5.2f, 0.0f}, Vector3{width - 1.5f, TierHeight * 2.0f + 5.2f, 0.0f}}) {
        Veltra::SceneObject& point = scene.CreateObject("Frame");
        point.GetTransform().SetPosition(corner);
        rig.AddTarget(point, 1.0f, 0.5f);
    }
    // Comes after the last target is added, so that the view takes in all four corners from the
    // start.
    rig.SnapToTargets();
}

void BuildShowroom(Veltra::Scene& scene) {
    // Projectiles look up the wall; an empty one books nothing, so they fly to the panels
    // and explode there.
    scene.CreateObject("Wall").AddComponent<DestructionController>();
    Veltra::SceneObject& showroom = scene.CreateObject("Showroom");
    const float width = LaneWidth * 3.0f;
    for (int tier = 0; tier < 3; ++tier) {
        // Tier 0 is the top one, at 13, so the first weapon stands highest.
        const float y = static_cast<float>(2 - tier) * TierHeight;
        // Half the thickness is taken off the height, so the floor's top lies at y, where the
        // mechas stand. It reaches from x -3 to 35.5, past the first mecha and the last target.
        Block(showroom, "Floor", {width * 0.5f - 2.5f, y - 0.25f, 0.0f}, {width + 1.0f, 0.5f, 4.0f},
              {0.5f, 0.5f, 0.52f, 1.0f});
        for (int column = 0; column < 3; ++column) {
            const Vector3 at{static_cast<float>(column) * LaneWidth, y, 0.0f};
            // Start delays run from 0.15 to 3.11 in steps of 0.37, so the nine do not fire in
            // unison.
            BuildMecha(showroom, Bodies[column], Tiers[tier], at,
                       0.15f + 0.37f * static_cast<float>(tier * 3 + column));
            BuildTarget(showroom, at + Vector3{TargetDistance, 0.0f, 0.0f});
            // The floor is 4 deep, so its front face is at z -2 and the plate hangs 0.05 in front
            // of it.
            AddLabel(scene, at + Vector3{1.0f, -0.55f, -2.05f}, TitleOf(Bodies[column], Tiers[tier]));
        }
    }
    BuildCamera(scene, width);
}

}  // namespace

void MechaShowroom::Register(Veltra::SceneManager& scenes) { scenes.Register(SceneName, BuildShowroom); }

}  // namespace Ferrox
