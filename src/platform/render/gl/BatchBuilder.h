#pragma once
// Sorts what is to be drawn into batches; plain data, no OpenGL, so the
// grouping, the merging and the order are tested headless.
//
// What it draws comes from the RenderRegistry's lists (renderers by slot, null
// where one left), not from a walk of the scene. Every enabled MeshRenderer with
// a MeshFilter and a mesh gives one item per sub-mesh that has a material
// (sub-mesh k with material k; a sub-mesh without one is not drawn).
//
// Standing cubes (the built-in cube, one opaque material, unrotated, on a grid
// of their own size, not moved since they were first seen or for SettleBuilds
// builds) are not items: they join CubeChunks, and each chunk is one batch of
// one instance, its merged mesh of the faces that can be seen (RenderBatch::cells).
// A merged cube whose transform, mesh or material changes, or that is switched
// off or destroyed, leaves its chunk (only that chunk, and a neighbour it
// borders, is remade) and is an item again from that build on: a cube knocked
// loose, tilted or moved is drawn as an instance.
//
// Opaque items that share a mesh, a sub-mesh and a shader are one instanced
// batch, whatever their materials: the material's colour travels with each
// instance. Opaque batches come first (the chunks, then instanced groups in the
// order they were first seen), transparent items follow, back to front by the
// depth of their bounds' centre along the camera's forward; neighbours in that
// order that share a mesh, sub-mesh and shader are one batch.
//
// A renderer's world matrix is worked out again only when its transform's
// HierarchyVersion() moved; groups, caches and arrays are kept from build to
// build, so a steady frame allocates nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/ObjectTable.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/CubeChunks.h"
#include "platform/render/gl/RenderBatch.h"

namespace Veltra {

class MeshFilter;
class ParticleSystem;

class BatchBuilder {
public:
    // Shader of particles; their cubes glow in their own colour.
    static constexpr const char* ParticleShader = "Unlit";
    // How many builds a cube that moved must stand still before it joins a chunk
    // again: a cube that moves now and then does not have its chunk remade each time.
    static constexpr std::uint32_t SettleBuilds = 30;

    BatchBuilder();

    // On by default; off, every cube is an instance.
    void SetMergeStandingCubes(bool merge) { merge_ = merge; }

    // renderers by slot as the RenderRegistry keeps them (null entries are
    // skipped); the same slots from build to build let the last build's work be
    // used again.
    void Build(const std::vector<MeshRenderer*>& renderers, const std::vector<ParticleSystem*>& particles,
               const std::shared_ptr<const Mesh>& particleMesh, const Vector3& cameraPosition,
               const Vector3& cameraForward);

    const std::vector<RenderBatch>& Batches() const { return batches_; }
    const std::vector<InstanceData>& Instances() const { return instances_; }
    std::size_t TriangleCount() const;
    // Whether the opaque batches or their instances differ from the build
    // before: what a shadow map drawn from them has to know.
    bool OpaqueChanged() const { return opaqueChanged_; }
    const CubeChunks& Chunks() const { return chunks_; }
    // Chunks remade by the last build.
    std::size_t RebuiltChunks() const { return rebuiltChunks_; }

private:
    struct Key {
        const Mesh* mesh = nullptr;
        std::size_t subMesh = 0;
        const std::string* shader = nullptr;
        bool operator==(const Key& other) const {
            return mesh == other.mesh && subMesh == other.subMesh &&
                   (shader == other.shader || *shader == *other.shader);
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct OpaqueGroup {
        std::shared_ptr<const Mesh> mesh;
        std::size_t subMesh = 0;
        std::string shader;
        std::size_t count = 0;
        // Builds in a row without an item; a group long unused goes.
        std::uint32_t idleBuilds = 0;
        bool live = false;
    };
    // An opaque item waiting for its place in its group's run of instances.
    struct OpaqueItem {
        std::uint32_t group = 0;
        InstanceData instance;
    };
    struct TransparentItem {
        float depth = 0.0f;
        std::uint32_t order = 0;
        std::shared_ptr<const Mesh> mesh;
        std::size_t subMesh = 0;
        const std::string* shader = nullptr;
        InstanceData instance;
    };
    // What the builds before learnt about the renderer in the same slot.
    struct CachedRenderer {
        const MeshRenderer* renderer = nullptr;
        ObjectId id;
        std::uint64_t version = 0;
        bool valid = false;
        // The world matrix only scales uniformly and moves: it may join a chunk.
        bool aligned = false;
        bool merged = false;
        std::uint32_t stillBuilds = 0;
        Matrix4x4 model;
        // While merged: its cell and what it was merged with.
        CubeChunks::Cell cell;
        const Material* material = nullptr;
        Color color;
    };
    // The last few keys seen, by material: most neighbours in a wall share one.
    struct RecentGroup {
        const void* source = nullptr;
        const Mesh* mesh = nullptr;
        std::size_t subMesh = 0;
        std::uint32_t group = 0;
    };
    // What the shadow map was drawn from, batch by batch.
    struct OpaqueSignature {
        const Mesh* mesh = nullptr;
        std::uint64_t version = 0;
        std::size_t subMesh = 0;
        std::size_t firstInstance = 0;
        std::size_t instanceCount = 0;
        bool operator==(const OpaqueSignature&) const = default;
    };

    // The object's filter, found by exact type: MeshFilter is final.
    static const MeshFilter* FilterOf(const MeshRenderer& renderer);
    void Begin(const Vector3& cameraPosition, const Vector3& cameraForward);
    void Add(const MeshRenderer& renderer, CachedRenderer& cached);
    void Forget(CachedRenderer& cached);
    bool StaysMerged(const CachedRenderer& cached, const Mesh& mesh, const MeshRenderer::MaterialList& materials,
                     bool moved) const;
    bool TryMerge(CachedRenderer& cached, const Mesh& mesh, const MeshRenderer::MaterialList& materials);
    void AddParticles(const ParticleSystem& system, const std::shared_ptr<const Mesh>& mesh);
    void AddItem(const std::shared_ptr<const Mesh>& mesh, std::size_t subMesh, const std::string& shader,
                 const void* source, bool transparent, const InstanceData& instance);
    std::uint32_t GroupOf(const std::shared_ptr<const Mesh>& mesh, std::size_t subMesh, const std::string& shader,
                          const void* source);
    void Finish();
    void FinishOpaque();
    void FinishTransparent();
    void CompareOpaque();

    bool merge_ = true;
    std::shared_ptr<const Mesh> box_;
    CubeChunks chunks_;
    std::size_t rebuiltChunks_ = 0;
    Vector3 eye_;
    Vector3 forward_{0.0f, 0.0f, 1.0f};
    std::vector<CachedRenderer> cache_;
    // A deque, so that adding a group never moves the others: the index's keys point at
    // the groups' own shader names.
    std::deque<OpaqueGroup> groups_;
    std::unordered_map<Key, std::uint32_t, KeyHash> groupIndex_;
    std::array<RecentGroup, 8> recent_{};
    std::size_t nextRecent_ = 0;
    std::vector<OpaqueItem> opaque_;
    std::vector<TransparentItem> transparent_;
    std::vector<RenderBatch> batches_;
    std::vector<InstanceData> instances_;
    std::vector<std::size_t> nextSlot_;
    std::vector<OpaqueSignature> opaqueSignature_;
    std::vector<OpaqueSignature> lastOpaqueSignature_;
    std::vector<InstanceData> lastOpaqueInstances_;
    bool opaqueChanged_ = true;
    std::string particleShader_ = ParticleShader;
};

}  // namespace Veltra
