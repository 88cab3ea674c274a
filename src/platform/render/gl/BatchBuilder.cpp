/*
 * Turns the enabled renderers and live particles into batches, each a mesh part, a shader and a
 * run of instances. Each renderer slot has a cache entry at the same index; a plain opaque cube
 * that keeps still is merged into a chunk, and the rest become items. Opaque items are counted by
 * group and then laid out group by group, while transparent ones are sorted by depth. The steps
 * must run as Build orders them, because the finishing steps append to the same batch and instance
 * lists and rely on what is already there.
 */
#include "platform/render/gl/BatchBuilder.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <typeinfo>

#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

namespace Veltra {

namespace {

// A group unused this long lets its mesh go.
constexpr std::uint32_t GroupIdleBuilds = 120;

// Compares bytes, not values: 0.0 and -0.0 differ here, which at worst reports a change nobody can
// see.
bool SameInstance(const InstanceData& a, const InstanceData& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Hashes the shader's text, not its address, so a key that points at a caller's string finds the
// one that points at the group's own copy.
std::size_t BatchBuilder::KeyHash::operator()(const Key& key) const {
    const std::size_t mesh = std::hash<const void*>{}(key.mesh);
    const std::size_t shader = std::hash<std::string>{}(*key.shader);
    return mesh ^ (key.subMesh * 0x9E3779B97F4A7C15ULL) ^ (shader << 1);
}

// box_ has to be declared before chunks_: members are initialised in declaration order, and
// chunks_ is built from *box_.
BatchBuilder::BatchBuilder() : box_(Primitives::Cube()), chunks_(*box_) {}

// Takes the first component whose type is exactly MeshFilter; a class derived from it would not
// match. Null when there is none.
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
    // Slots past the end left with their renderers.
    for (std::size_t i = renderers.size(); i < cache_.size(); ++i) Forget(cache_[i]);
    // Only after the loop above: shrinking destroys the entries, and a merged one would leave its
    // cube behind in its chunk.
    cache_.resize(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i])
            Add(*renderers[i], cache_[i]);
        else
            Forget(cache_[i]);
    }
    for (const ParticleSystem* system : particles) AddParticles(*system, particleMesh);
    // After every Add and Remove of this build, and before Finish reads the chunks' meshes.
    rebuiltChunks_ = chunks_.Rebuild();
    Finish();
}

void BatchBuilder::Begin(const Vector3& cameraPosition, const Vector3& cameraForward) {
    eye_ = cameraPosition;
    forward_ = cameraForward;
    // Groups outlive a build, so their slots and map entries are reused; only the counts start
    // again.
    for (OpaqueGroup& group : groups_) group.count = 0;
    opaque_.clear();
    transparent_.clear();
    batches_.clear();
    instances_.clear();
}

// Takes a merged cube out of its chunk before the entry is blanked, since the cell is known only
// from the entry. An entry that is already blank stays so.
void BatchBuilder::Forget(CachedRenderer& cached) {
    if (cached.merged) chunks_.Remove(cached.cell);
    cached = {};
}

void BatchBuilder::Add(const MeshRenderer& renderer, CachedRenderer& cached) {
    // The id is checked as well as the address, because a new renderer may be created where a
    // destroyed one was.
    if (cached.valid && (cached.renderer != &renderer || cached.id != renderer.Id())) Forget(cached);
    const MeshFilter* filter = renderer.IsActiveAndEnabled() ? FilterOf(renderer) : nullptr;
    if (!filter || !filter->SharedMesh()) {
        Forget(cached);
        return;
    }
    const Transform& transform = renderer.GetTransform();
    const std::uint64_t version = transform.HierarchyVersion();
    const bool firstSight = !cached.valid;
    bool moved = false;
    // An unchanged hierarchy version means the cached matrix still holds, so a renderer at rest
    // computes none.
    if (firstSight || cached.version != version) {
        const Matrix4x4 model = transform.LocalToWorldMatrix();
        // A pose set again to what it was (a wall reset for a new attempt, through
        // a parent's inverse and back) is no move while the cube stays in its cell.
        moved = !firstSight && std::memcmp(model.m, cached.model.m, sizeof model.m) != 0;
        if (moved && cached.merged) {
            const std::optional<CubeChunks::Cell> cell = chunks_.CellOf(model, chunks_.ShaderOf(cached.cell), false);
            moved = !cell || !(*cell == cached.cell);
        }
        cached.renderer = &renderer;
        cached.id = renderer.Id();
        cached.version = version;
        cached.valid = true;
        cached.model = model;
        cached.aligned = CubeChunks::Aligned(model);
        // A new version with the same pose neither restarts the count nor advances it.
        if (firstSight || moved) cached.stillBuilds = 0;
    } else if (cached.stillBuilds < SettleBuilds) {
        ++cached.stillBuilds;
    }
    const Mesh& mesh = *filter->SharedMesh();
    const MeshRenderer::MaterialList& materials = renderer.SharedMaterials();
    // A merged cube that fails the check leaves its chunk here and goes on below, so it is still
    // drawn in this build.
    if (cached.merged) {
        if (StaysMerged(cached, mesh, materials, moved)) return;
        chunks_.Remove(cached.cell);
        cached.merged = false;
    }
    // A cube merges at once when first seen, but after a move it must first stay still for
    // SettleBuilds builds, so a moving cube does not change chunks every build. One that only
    // changed colour keeps its count and, if settled, merges again right away.
    if ((firstSight || cached.stillBuilds >= SettleBuilds) && TryMerge(cached, mesh, materials)) return;

    // Parts and materials pair up by index and the surplus of either is not drawn: three parts
    // with two materials draw parts 0 and 1.
    const std::size_t count = std::min(mesh.SubMeshCount(), materials.size());
    if (count == 0) return;
    const std::shared_ptr<const Mesh> shared = filter->SharedMesh();
    for (std::size_t subMesh = 0; subMesh < count; ++subMesh) {
        const Material* material = materials[subMesh].get();
        if (!material) continue;
        AddItem(shared, subMesh, material->Shader(), material, material->IsTransparent(),
                {cached.model, material->Color()});
    }
}

// The checks a merged cube passes each build: a few loads, no matrix.
bool BatchBuilder::StaysMerged(const CachedRenderer& cached, const Mesh& mesh,
                               const MeshRenderer::MaterialList& materials, bool moved) const {
    if (moved || &mesh != box_.get() || materials.empty()) return false;
    const Material* material = materials.front().get();
    // cached.material is never null while merged, so a null material fails the first comparison
    // before anything is read through it.
    return material == cached.material && material->Color() == cached.color && !material->IsTransparent() &&
           material->Shader() == chunks_.ShaderOf(cached.cell);
}

// Merges only an aligned, opaque box. On false the cache entry is untouched, and the caller draws
// the cube as an ordinary item.
bool BatchBuilder::TryMerge(CachedRenderer& cached, const Mesh& mesh, const MeshRenderer::MaterialList& materials) {
    if (!merge_ || !cached.aligned || &mesh != box_.get() || materials.empty() || !materials.front()) return false;
    const Material& material = *materials.front();
    if (material.IsTransparent() || material.Color().a < 1.0f) return false;
    const std::optional<CubeChunks::Cell> cell = chunks_.CellOf(cached.model, material.Shader());
    if (!cell || !chunks_.Add(*cell, material.Color().ToColor32())) return false;
    cached.merged = true;
    cached.cell = *cell;
    cached.material = &material;
    // The full colour, not the Color32 given to the chunk, since StaysMerged compares it with the
    // material's.
    cached.color = material.Color();
    return true;
}

void BatchBuilder::AddParticles(const ParticleSystem& system, const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || !system.IsActiveAndEnabled()) return;
    const ParticleSystem::Settings& settings = system.GetSettings();
    // Decided for the whole system: if either end of the fade is see-through, every particle is
    // sorted, even one that is still solid.
    const bool transparent = settings.startColor.a < 1.0f || settings.endColor.a < 1.0f;
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Matrix4x4 model =
            Matrix4x4::TRS(particle.position, Quaternion::Identity(), Vector3::One() * system.SizeOf(particle));
        AddItem(mesh, 0, particleShader_, &system, transparent, {model, system.ColorOf(particle)});
    }
}

// A transparent item keeps a pointer to shader rather than a copy, so the string must stay in
// place until FinishTransparent has read it.
void BatchBuilder::AddItem(const std::shared_ptr<const Mesh>& mesh, std::size_t subMesh, const std::string& shader,
                           const void* source, bool transparent, const InstanceData& instance) {
    if (mesh->GetIndices(subMesh).empty()) return;
    if (transparent) {
        // Depth is measured along the view direction, not as distance: from the origin looking
        // along (0, 0, 1), a centre at (3, 0, 5) has depth 5.
        const Vector3 centre = instance.model.MultiplyPoint3x4(mesh->Bounds().center);
        transparent_.push_back({Vector3::Dot(centre - eye_, forward_), static_cast<std::uint32_t>(transparent_.size()),
                                mesh, subMesh, &shader, instance});
        return;
    }
    const std::uint32_t group = GroupOf(mesh, subMesh, shader, source);
    // Goes up once for each item pushed; FinishOpaque sizes the group's run from this count, so
    // the two must stay in step.
    ++groups_[group].count;
    opaque_.push_back({group, instance});
}

std::uint32_t BatchBuilder::GroupOf(const std::shared_ptr<const Mesh>& mesh, std::size_t subMesh,
                                    const std::string& shader, const void* source) {
    // A few recent answers are tried first, which spares hashing the shader's text for runs of
    // items from one source.
    for (const RecentGroup& recent : recent_)
        if (recent.source == source && recent.mesh == mesh.get() && recent.subMesh == subMesh) return recent.group;
    auto found = groupIndex_.find(Key{mesh.get(), subMesh, &shader});
    if (found == groupIndex_.end()) {
        // A dead group's slot is taken over instead of being erased, because the map, recent_ and
        // opaque_ all refer to groups by index.
        const auto free = std::find_if(groups_.begin(), groups_.end(), [](const OpaqueGroup& g) { return !g.live; });
        // With no dead group this equals groups_.size(), the index that emplace_back is about to
        // fill.
        const auto slot = static_cast<std::uint32_t>(free - groups_.begin());
        if (free == groups_.end()) groups_.emplace_back();
        OpaqueGroup& added = groups_[slot];
        added.mesh = mesh;
        added.subMesh = subMesh;
        added.shader = shader;
        added.count = 0;
        added.idleBuilds = 0;
        added.live = true;
        // Keyed by the group's own copy of the shader's name, which lives as long as the map entry.
        found = groupIndex_.emplace(Key{mesh.get(), subMesh, &added.shader}, slot).first;
    }
    recent_[nextRecent_] = {source, mesh.get(), subMesh, found->second};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
    return found->second;
}

// CompareOpaque runs in between because at that point the lists hold nothing but opaque work.
void BatchBuilder::Finish() {
    FinishOpaque();
    CompareOpaque();
    FinishTransparent();
}

void BatchBuilder::FinishOpaque() {
    // Each group's run of instances starts where the one before it ends; every
    // item then goes straight to its place.
    // The chunks first: a wall hides much of what stands behind it, and what a
    // software rasteriser finds hidden by the depth test it need not shade.
    // One batch a side of each chunk, all of a chunk's on its one instance.
    for (const CubeChunks::Chunk& chunk : chunks_.Chunks()) {
        bool any = false;
        for (std::size_t side = 0; side < chunk.mesh->SubMeshCount(); ++side) {
            if (chunk.mesh->GetIndices(side).empty()) continue;
            // All sides name the instance that is pushed after the loop, so instances_ must not
            // grow in between.
            batches_.push_back({chunk.mesh, side, chunks_.ShaderOf(chunk), false, instances_.size(), 1, true,
                                chunks_.SideNormal(side)});
            any = true;
        }
        // A chunk with no faces gets no instance, as no batch would use it.
        if (any) instances_.push_back({chunks_.Model(chunk), Color::White()});
    }
    std::vector<std::size_t>& next = nextSlot_;
    next.assign(groups_.size(), 0);
    // Running total of the runs: with 2 chunk instances and group counts 3, 0 and 2, the runs
    // start at 2 and 5 and the list ends at 7.
    std::size_t start = instances_.size();
    bool dropped = false;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        OpaqueGroup& group = groups_[i];
        if (!group.live) continue;
        if (group.count == 0) {
            if (++group.idleBuilds < GroupIdleBuilds) continue;
            // Long unused: the group must not keep a mesh alive that nothing draws any more.
            groupIndex_.erase(Key{group.mesh.get(), group.subMesh, &group.shader});
            group.mesh.reset();
            group.live = false;
            dropped = true;
            continue;
        }
        group.idleBuilds = 0;
        batches_.push_back({group.mesh, group.subMesh, group.shader, false, start, group.count, false, {}});
        next[i] = start;
        start += group.count;
    }
    // recent_ may still name a dropped slot, which another group can take over later.
    if (dropped) recent_.fill({});
    instances_.resize(start);
    // The post-increment moves the group's cursor on, so its items keep their order of arrival.
    for (const OpaqueItem& item : opaque_) instances_[next[item.group]++] = item.instance;
}

void BatchBuilder::CompareOpaque() {
    opaqueSignature_.clear();
    // The mesh's version is included so that a mesh edited in place counts as a change although
    // its address is the same.
    for (const RenderBatch& batch : batches_)
        opaqueSignature_.push_back(
            {batch.mesh.get(), batch.mesh->Version(), batch.subMesh, batch.firstInstance, batch.instanceCount});
    const std::size_t opaqueInstances = instances_.size();
    // The sizes are compared before std::equal, which would otherwise read past the end of a
    // shorter old list.
    opaqueChanged_ = opaqueSignature_ != lastOpaqueSignature_ || lastOpaqueInstances_.size() != opaqueInstances ||
                     !std::equal(instances_.begin(), instances_.end(), lastOpaqueInstances_.begin(), SameInstance);
    if (!opaqueChanged_) return;
    // Copied, not swapped: both keep their room for the next build.
    lastOpaqueSignature_.assign(opaqueSignature_.begin(), opaqueSignature_.end());
    lastOpaqueInstances_.assign(instances_.begin(), instances_.end());
}

void BatchBuilder::FinishTransparent() {
    // Equally deep items keep the order they came in from frame to frame; sorted in
    // place by that order as well (a stable sort would take a buffer each frame).
    std::sort(transparent_.begin(), transparent_.end(), [](const TransparentItem& a, const TransparentItem& b) {
        // Farthest first; order is the arrival number, so no two items tie.
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    for (const TransparentItem& item : transparent_) {
        // Looked up afresh for each item, since push_back may move the batches.
        RenderBatch* last = batches_.empty() ? nullptr : &batches_.back();
        // Only neighbours in depth order join: A, A, B, A gives three batches, as pulling the last
        // A forward would draw it before B, which lies behind it. The transparent test keeps an
        // item out of the last opaque batch.
        const bool joins = last && last->transparent && last->mesh.get() == item.mesh.get() &&
                           last->subMesh == item.subMesh && last->shader == *item.shader;
        // Starts with no instances; the increment below counts this item, whether its batch is new
        // or joined.
        if (!joins) batches_.push_back({item.mesh, item.subMesh, *item.shader, true, instances_.size(), 0, false, {}});
        ++batches_.back().instanceCount;
        instances_.push_back(item.instance);
    }
}

// Counts every instance: a mesh part of 36 indices drawn 10 times gives 120.
std::size_t BatchBuilder::TriangleCount() const {
    std::size_t triangles = 0;
    for (const RenderBatch& batch : batches_)
        triangles += batch.mesh->GetIndices(batch.subMesh).size() / 3 * batch.instanceCount;
    return triangles;
}

}  // namespace Veltra
