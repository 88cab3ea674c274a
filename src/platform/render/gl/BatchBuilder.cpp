#include "platform/render/gl/BatchBuilder.h"

#include <algorithm>
#include <functional>

#include <typeinfo>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Veltra {

std::size_t BatchBuilder::KeyHash::operator()(const Key& key) const {
    const std::size_t mesh = std::hash<const void*>{}(key.mesh);
    const std::size_t shader = std::hash<std::string>{}(*key.shader);
    return mesh ^ (key.subMesh * 0x9E3779B97F4A7C15ULL) ^ (shader << 1);
}

void BatchBuilder::Collect(const World& world, std::vector<MeshRenderer*>& renderers,
                           std::vector<ParticleSystem*>& particles) {
    renderers.clear();
    particles.clear();
    for (const Scene* scene : world.LoadedScenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i) CollectBelow(scene->GetRoot(i), renderers, particles);
}

// Walks down only through active objects, so no object asks its ancestors again.
void BatchBuilder::CollectBelow(const SceneObject& object, std::vector<MeshRenderer*>& renderers,
                                std::vector<ParticleSystem*>& particles) {
    if (!object.ActiveSelf()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        // Both kinds are final: comparing types is exact and much cheaper than a cast.
        if (typeid(component) == typeid(MeshRenderer))
            renderers.push_back(static_cast<MeshRenderer*>(&component));
        else if (typeid(component) == typeid(ParticleSystem))
            particles.push_back(static_cast<ParticleSystem*>(&component));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectBelow(object.GetChild(i), renderers, particles);
}

const MeshFilter* BatchBuilder::FilterOf(const MeshRenderer& renderer) {
    const SceneObject& object = renderer.GetSceneObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (typeid(component) == typeid(MeshFilter)) return static_cast<const MeshFilter*>(&component);
    }
    return nullptr;
}

void BatchBuilder::Build(const std::vector<MeshRenderer*>& renderers, const std::vector<ParticleSystem*>& particles,
                         const std::shared_ptr<const Mesh>& particleMesh, const Vector3& cameraPosition,
                         const Vector3& cameraForward) {
    Begin(cameraPosition, cameraForward);
    cache_.resize(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) Add(*renderers[i], cache_[i]);
    for (const ParticleSystem* system : particles) AddParticles(*system, particleMesh);
    Finish();
}

void BatchBuilder::Begin(const Vector3& cameraPosition, const Vector3& cameraForward) {
    eye_ = cameraPosition;
    forward_ = cameraForward;
    for (std::size_t i = 0; i < groupsInUse_; ++i) {
        groups_[i].count = 0;
        // An unused group must not keep a mesh alive that nothing draws any more.
        groups_[i].mesh.reset();
    }
    groupsInUse_ = 0;
    groupIndex_.clear();
    recent_.fill({});
    opaque_.clear();
    transparent_.clear();
    batches_.clear();
    instances_.clear();
}

void BatchBuilder::Add(const MeshRenderer& renderer, CachedRenderer& cached) {
    if (!renderer.IsActiveAndEnabled()) return;
    const MeshFilter* filter = FilterOf(renderer);
    if (!filter || !filter->SharedMesh()) return;
    const std::shared_ptr<const Mesh> mesh = filter->SharedMesh();
    const MeshRenderer::MaterialList& materials = renderer.SharedMaterials();
    const std::size_t count = std::min(mesh->SubMeshCount(), materials.size());
    if (count == 0) return;
    const std::uint64_t version = renderer.GetTransform().HierarchyVersion();
    if (!cached.valid || cached.renderer != &renderer || cached.id != renderer.Id() || cached.version != version) {
        cached.renderer = &renderer;
        cached.id = renderer.Id();
        cached.version = version;
        cached.valid = true;
        cached.model = renderer.GetTransform().LocalToWorldMatrix();
    }
    for (std::size_t subMesh = 0; subMesh < count; ++subMesh) {
        const Material* material = materials[subMesh].get();
        if (!material) continue;
        AddItem(mesh, subMesh, material->Shader(), material, material->IsTransparent(),
                {cached.model, material->Color()});
    }
}

void BatchBuilder::AddParticles(const ParticleSystem& system, const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || !system.IsActiveAndEnabled()) return;
    const ParticleSystem::Settings& settings = system.GetSettings();
    const bool transparent = settings.startColor.a < 1.0f || settings.endColor.a < 1.0f;
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Matrix4x4 model =
            Matrix4x4::TRS(particle.position, Quaternion::Identity(), Vector3::One() * particle.size);
        AddItem(mesh, 0, particleShader_, &system, transparent, {model, system.ColorOf(particle)});
    }
}

void BatchBuilder::AddItem(const std::shared_ptr<const Mesh>& mesh, std::size_t subMesh, const std::string& shader,
                           const void* source, bool transparent, const InstanceData& instance) {
    if (mesh->GetIndices(subMesh).empty()) return;
    if (transparent) {
        const Vector3 centre = instance.model.MultiplyPoint3x4(mesh->Bounds().center);
        transparent_.push_back({Vector3::Dot(centre - eye_, forward_), mesh, subMesh, &shader, instance});
        return;
    }
    const std::uint32_t group = GroupOf(mesh, subMesh, shader, source);
    ++groups_[group].count;
    opaque_.push_back({group, instance});
}

std::uint32_t BatchBuilder::GroupOf(const std::shared_ptr<const Mesh>& mesh, std::size_t subMesh,
                                    const std::string& shader, const void* source) {
    for (const RecentGroup& recent : recent_)
        if (recent.source == source && recent.mesh == mesh.get() && recent.subMesh == subMesh) return recent.group;
    auto found = groupIndex_.find(Key{mesh.get(), subMesh, &shader});
    if (found == groupIndex_.end()) {
        if (groupsInUse_ == groups_.size()) groups_.emplace_back();
        OpaqueGroup& added = groups_[groupsInUse_];
        added.mesh = mesh;
        added.subMesh = subMesh;
        added.shader = shader;
        // Keyed by the group's own copy of the shader's name, which lives as long as the map entry.
        found = groupIndex_.emplace(Key{mesh.get(), subMesh, &added.shader}, static_cast<std::uint32_t>(groupsInUse_))
                    .first;
        ++groupsInUse_;
    }
    recent_[nextRecent_] = {source, mesh.get(), subMesh, found->second};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
    return found->second;
}

void BatchBuilder::Finish() {
    FinishOpaque();
    FinishTransparent();
}

void BatchBuilder::FinishOpaque() {
    // Each group's run of instances starts where the one before it ends; every
    // item then goes straight to its place.
    std::vector<std::size_t>& next = nextSlot_;
    next.assign(groupsInUse_, 0);
    std::size_t start = 0;
    for (std::size_t i = 0; i < groupsInUse_; ++i) {
        const OpaqueGroup& group = groups_[i];
        batches_.push_back({group.mesh, group.subMesh, group.shader, false, start, group.count});
        next[i] = start;
        start += group.count;
    }
    instances_.resize(start);
    for (const OpaqueItem& item : opaque_) instances_[next[item.group]++] = item.instance;
}

void BatchBuilder::FinishTransparent() {
    // Stable, so equally deep items keep the order they came in from frame to frame.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const TransparentItem& a, const TransparentItem& b) { return a.depth > b.depth; });
    for (const TransparentItem& item : transparent_) {
        RenderBatch* last = batches_.empty() ? nullptr : &batches_.back();
        const bool joins = last && last->transparent && last->mesh.get() == item.mesh.get() &&
                           last->subMesh == item.subMesh && last->shader == *item.shader;
        if (!joins) batches_.push_back({item.mesh, item.subMesh, *item.shader, true, instances_.size(), 0});
        ++batches_.back().instanceCount;
        instances_.push_back(item.instance);
    }
}

std::size_t BatchBuilder::TriangleCount() const {
    std::size_t triangles = 0;
    for (const RenderBatch& batch : batches_)
        triangles += batch.mesh->GetIndices(batch.subMesh).size() / 3 * batch.instanceCount;
    return triangles;
}

}  // namespace Veltra
