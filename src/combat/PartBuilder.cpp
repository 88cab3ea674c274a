/*
 * Builds model parts as child objects, each with a primitive mesh, its own scale and a material
 * taken from a cache keyed by colour and finish. Adding a part goes through the joint helper for
 * the object and its place, then gives it rotation, size, mesh and material. The cache lives as
 * long as the process and keeps a reference to each material it has made.
 */
#include "combat/PartBuilder.h"

#include <map>
#include <tuple>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace Ferrox::Weapons {

namespace {

std::shared_ptr<Veltra::Mesh> MeshOf(PartShape shape) {
    switch (shape) {
        case PartShape::Box:
            return Veltra::Primitives::Cube();
        case PartShape::Cylinder:
            return Veltra::Primitives::Cylinder();
        case PartShape::Cone:
            return Veltra::Primitives::Cone();
    }
    // Reached only by a value outside the three enumerators; such a part shows as a box.
    return Veltra::Primitives::Cube();
}

}  // namespace

Veltra::SceneObject& PartBuilder::Joint(Veltra::SceneObject& parent, const char* name,
                                        const Veltra::Vector3& position) {
    Veltra::SceneObject& joint = parent.GetWorld().CreateObject(name, &parent);
    joint.GetTransform().SetLocalPosition(position);
    return joint;
}

Veltra::SceneObject& PartBuilder::Add(Veltra::SceneObject& parent, PartShape shape, const Veltra::Vector3& centre,
                                      const Veltra::Vector3& size, const Veltra::Color& color, Finish finish,
                                      const Veltra::Quaternion& rotation) {
    // The part is a joint that then gets a scale, so anything parented to it would be stretched
    // too; hang children from an unscaled joint instead.
    Veltra::SceneObject& part = Joint(parent, "Part", centre);
    Veltra::Transform& transform = part.GetTransform();
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(size);
    part.AddComponent<Veltra::MeshFilter>().SetSharedMesh(MeshOf(shape));
    part.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(MaterialOf(color, finish));
    return part;
}

std::shared_ptr<Veltra::Material> PartBuilder::MaterialOf(const Veltra::Color& color, Finish finish) {
    using Key = std::tuple<float, float, float, float, Finish>;
    // Plain data, no engine resources: one set serves every engine the process makes.
    static std::map<Key, std::shared_ptr<Veltra::Material>> materials;
    // All four channels and the finish must match exactly: the same red as Lit and as Glow makes
    // two entries. Changing a returned material changes every part that uses it.
    const Key key{color.r, color.g, color.b, color.a, finish};
    auto found = materials.find(key);
    if (found != materials.end()) return found->second;
    const auto mode = finish == Finish::Halo ? Veltra::RenderMode::Transparent : Veltra::RenderMode::Opaque;
    auto material = std::make_shared<Veltra::Material>(finish == Finish::Lit ? "Part" : "GlowPart", color, mode);
    if (finish != Finish::Lit) material->SetShader("Unlit");
    return materials.emplace(key, std::move(material)).first->second;
}

}  // namespace Ferrox::Weapons
