/*
 * Places the aim line's three parts from one ray cast per frame. Build makes them inactive and
 * gives them one material, so a single colour change tints them all. Show stores the weapon,
 * radius, wall and face depth that Refresh works from, and LateUpdate repeats Refresh until Hide.
 * Refresh sets start_, direction_, end_ and target_ before it places anything, because PlaceBeam,
 * PlaceMark and PixelAtWall read those fields rather than take them as arguments.
 */
#include "combat/AimLine.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "combat/AimLineMeshes.h"
#include "combat/PlayerShootingController.h"
#include "core/mediator/MC.h"
#include "destruction/DestructionController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Ferrox::Weapons {

namespace {

// A pixel at the wall when no camera says otherwise: about what the shipped levels show.
constexpr float GuessedPixel = 0.04f;
// The mark is made anew when the ring would be this much wider or narrower than drawn.
constexpr float RemakeShare = 1.25f;

// The mesh may be null, as it is for the mark, whose mesh PlaceMark makes later. The part starts
// inactive, so nothing is drawn before SetShown switches it on.
Veltra::SceneObject& Part(Veltra::SceneObject& mecha, const char* name, std::shared_ptr<Veltra::Mesh> mesh,
                          const std::shared_ptr<Veltra::Material>& material) {
    Veltra::SceneObject& part = mecha.GetWorld().CreateObject(name, &mecha);
    part.AddComponent<Veltra::MeshFilter>().SetSharedMesh(std::move(mesh));
    part.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(material);
    part.SetActive(false);
    return part;
}

}  // namespace

Veltra::Color AimLine::TintOf(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::Minigun:
            return {1.0f, 0.97f, 0.78f, 1.0f};
        case WeaponType::Cannon:
            return {1.0f, 0.87f, 0.7f, 1.0f};
        case WeaponType::Rocket:
            return {1.0f, 0.8f, 0.76f, 1.0f};
    }
    return Veltra::Color::White();
}

AimLine& AimLine::Build(Veltra::SceneObject& mecha, PlayerShootingController& shooting) {
    auto& line = mecha.AddComponent<AimLine>();
    line.shootingController = shooting;
    // See-through and unlit: a line of light over the scene, not a lit object in it.
    line.material_ = std::make_shared<Veltra::Material>("AimLine", TintOf(WeaponType::Minigun),
                                                        Veltra::RenderMode::Transparent);
    line.material_->SetShader("Unlit");
    line.beam = Part(mecha, "AimBeam", AimLineMeshes::Beam(), line.material_);
    line.fadingBeam = Part(mecha, "AimFadingBeam", AimLineMeshes::FadingBeam(), line.material_);
    line.mark = Part(mecha, "AimMark", nullptr, line.material_);
    return line;
}

void AimLine::Show(WeaponType weapon, float radius) {
    weapon_ = weapon;
    radius_ = radius;
    shown_ = true;
    if (material_) material_->SetColor(TintOf(weapon));
    DestructionController* wall = nullptr;
    // A mecha shown where no wall stands (a showroom) draws the line that meets nothing.
    General::Mediator::MC::Instance().GetSingleComponent(this, wall, false);
    wall_ = wall;
    // Stands when there is no wall, the wall has no cubes, or the first cube's handle is empty.
    faceZ_ = -0.5f;
    if (wall && !wall->AllCubes().empty())
        if (Cube* cube = wall->AllCubes().front().Get()) {
            const Veltra::Transform& transform = cube->CachedTransform();
            // The near side is half a depth before the centre: a cube at z 0 with depth 2 gives
            // -1. The first cube speaks for the whole wall, and the value holds until the next
            // Show.
            faceZ_ = transform.Position().z - 0.5f * transform.LossyScale().z;
        }
    // Places the parts at once, so the line does not wait for the next late frame call.
    Refresh();
}

void AimLine::Hide() {
    shown_ = false;
    // Target() must not go on naming a cube while the line is hidden. The mark's mesh is kept, so
    // showing the same radius again can reuse it.
    target_.Reset();
    SetShown(beam, false);
    SetShown(fadingBeam, false);
    SetShown(mark, false);
}

void AimLine::LateUpdate() {
    if (shown_) Refresh();
}

void AimLine::Refresh() {
    const PlayerShootingController* shooting = shootingController.Get();
    if (!shooting) return;
    const PlayerShootingController::ShotStart shot = shooting->NextShotStart();
    start_ = shot.position;
    direction_ = shot.Direction();
    const std::optional<ShotHit> hit = ShotRay::Cast(start_, direction_, wall_.Get());
    target_ = hit ? hit->cube : Veltra::Handle<Cube>{};
    // The ray's touching point is flattened to z 0. Without a hit the end lies FadeReach along the
    // flight: from (0, 0, 0) towards (1, 0, 0) it is (14, 0, 0).
    end_ = hit ? Veltra::Vector3{hit->point.x, hit->point.y, 0.0f} : start_ + direction_ * FadeReach;
    // Has to come after end_ is set, since the pixel's size is measured at that point.
    const float pixel = PixelAtWall();
    // Only the ribbon about to be shown is moved. Smaller z is nearer the camera: with the face at
    // -0.5 the line lies at -0.55 and the mark at -0.53, so the line passes in front of the mark.
    if (Veltra::SceneObject* part = (hit ? beam : fadingBeam).Get())
        PlaceBeam(*part, Veltra::Vector3::Distance(start_, end_), faceZ_ - LineLift, LinePixels * pixel);
    if (hit) PlaceMark(hit->centre, faceZ_ - MarkLift, pixel);
    SetShown(beam, hit.has_value());
    SetShown(fadingBeam, !hit);
    SetShown(mark, hit.has_value());
}

void AimLine::PlaceBeam(Veltra::SceneObject& part, float length, float z, float width) const {
    // The ribbon's mesh is one unit long and starts at its origin, so turning it about z and
    // stretching x by the length carries it from start to end. A direction of (0, 1) gives 90
    // degrees.
    const float degrees = std::atan2(direction_.y, direction_.x) * Veltra::Mathf::Rad2Deg;
    Veltra::Transform& transform = part.GetTransform();
    transform.SetPositionAndRotation({start_.x, start_.y, z},
                                     Veltra::Quaternion::AngleAxis(degrees, Veltra::Vector3::Forward()));
    transform.SetLocalScale({std::max(length, 0.0f), width, 1.0f});
}

void AimLine::PlaceMark(const Veltra::Vector3& centre, float z, float pixel) {
    Veltra::SceneObject* part = mark.Get();
    if (!part) return;
    const float band = RingPixels * pixel;
    // A mark made for a band of 0.2 is kept while the new band stays between 0.16 and 0.25.
    // markBand_ starts at 0, which makes the first call build the mesh.
    const bool sameBand = markBand_ > 0.0f && band < markBand_ * RemakeShare && band * RemakeShare > markBand_;
    if (markRadius_ != radius_ || !sameBand) {
        if (auto* filter = part->GetComponent<Veltra::MeshFilter>()) {
            Cube* cube = target_.Get();
            // Ring width and bracket size are built into the vertices, so the part itself is never
            // scaled.
            const float cubeSize = cube ? cube->CachedTransform().LossyScale().x : 1.0f;
            filter->SetSharedMesh(AimLineMeshes::Mark(radius_, band, cubeSize));
        }
        markRadius_ = radius_;
        markBand_ = band;
    }
    part->GetTransform().SetPositionAndRotation({centre.x, centre.y, z}, Veltra::Quaternion::Identity());
}

float AimLine::PixelAtWall() const {
    const Veltra::Camera* camera = Veltra::Camera::Main();
    // Written as a negation so that NaN also falls back to the guess; the same goes for the depth
    // below.
    if (!camera || !(camera->PixelHeight() > 0.0f)) return GuessedPixel;
    const Veltra::Transform& eye = camera->GetTransform();
    // Depth is taken along the view axis, not as the straight distance, because that is what sets
    // the size of things in a perspective view.
    const float depth = Veltra::Vector3::Dot(Veltra::Vector3{end_.x, end_.y, faceZ_} - eye.Position(), eye.Forward());
    if (!(depth > 0.0f)) return GuessedPixel;
    const float halfHeight = std::tan(camera->FieldOfView() * 0.5f * Veltra::Mathf::Deg2Rad);
    // The view's full height at that depth, shared among the pixels: 60 degrees, depth 10 and 1000
    // pixels give about 0.0115 units a pixel, so a five-pixel line is about 0.058 wide.
    return 2.0f * halfHeight * depth / camera->PixelHeight();
}

// Refresh calls this every frame, so SetActive is called only when the state really changes.
void AimLine::SetShown(Veltra::Handle<Veltra::SceneObject>& part, bool shown) {
    Veltra::SceneObject* object = part.Get();
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace Ferrox::Weapons
