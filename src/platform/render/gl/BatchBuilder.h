#pragma once
// Sorts what is to be drawn into instanced batches; plain data, no OpenGL, so
// the grouping and the order are tested headless.
//
// Every enabled MeshRenderer with a MeshFilter and a mesh gives one item per
// sub-mesh that has a material (sub-mesh k with material k; a sub-mesh without
// one is not drawn). Opaque items that share a mesh, a sub-mesh and a shader are
// one batch, whatever their materials: the material's colour travels with each
// instance. Opaque batches come first, in the order their first item came.
// Transparent items follow, back to front by the depth of their bounds' centre
// along the camera's forward; neighbours in that order that share a mesh,
// sub-mesh and shader are one batch, which keeps the order exact.
//
// Build keeps each renderer's world matrix from the frame before and works it
// out again only when its transform's HierarchyVersion() moved, and it keeps its
// arrays, so a wall at rest costs little and allocates nothing from frame to frame.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/ObjectTable.h"
#include "platform/math/Vector3.h"
#include "platform/render/gl/RenderBatch.h"

namespace Veltra {

class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class World;

class BatchBuilder {
public:
    // Shader of particles; their cubes glow in their own colour.
    static constexpr const char* ParticleShader = "Unlit";

    // Every renderer and particle system of the world's active objects, depth
    // first as the world keeps them. One walk for both kinds, and the vectors
    // keep their room from frame to frame.
    static void Collect(const World& world, std::vector<MeshRenderer*>& renderers,
                        std::vector<ParticleSystem*>& particles);

    // renderers and particles as Collect lists them; the same order from frame
    // to frame lets the matrices of the last frame be used again.
    void Build(const std::vector<MeshRenderer*>& renderers, const std::vector<ParticleSystem*>& particles,
               const std::shared_ptr<const Mesh>& particleMesh, const Vector3& cameraPosition,
               const Vector3& cameraForward);

    const std::vector<RenderBatch>& Batches() const { return batches_; }
    const std::vector<InstanceData>& Instances() const { return instances_; }
    std::size_t TriangleCount() const;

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
    };
    // An opaque item waiting for its place in its group's run of instances.
    struct OpaqueItem {
        std::uint32_t group = 0;
        InstanceData instance;
    };
    struct TransparentItem {
        float depth = 0.0f;
        std::shared_ptr<const Mesh> mesh;
        std::size_t subMesh = 0;
        const std::string* shader = nullptr;
        InstanceData instance;
    };
    // What the last frame learnt about the renderer at the same place in the list.
    struct CachedRenderer {
        const MeshRenderer* renderer = nullptr;
        ObjectId id;
        std::uint64_t version = 0;
        bool valid = false;
        Matrix4x4 model;
    };
    // The last few keys seen, by material: most neighbours in a wall share one.
    struct RecentGroup {
        const void* source = nullptr;
        const Mesh* mesh = nullptr;
        std::size_t subMesh = 0;
        std::uint32_t group = 0;
    };

    static void CollectBelow(const SceneObject& object, std::vector<MeshRenderer*>& renderers,
                             std::vector<ParticleSystem*>& particles);
    // The object's filter, found by exact type: MeshFilter is final.
    static const MeshFilter* FilterOf(const MeshRenderer& renderer);
    void Begin(const Vector3& cameraPosition, const Vector3& cameraForward);
    void Add(const MeshRenderer& renderer, CachedRenderer& cached);
    void AddParticles(const ParticleSystem& system, const std::shared_ptr<const Mesh>& mesh);
    void AddItem(const std::shared_ptr<const Mesh>& mesh, std::size_t subMesh, const std::string& shader,
                 const void* source, bool transparent, const InstanceData& instance);
    std::uint32_t GroupOf(const std::shared_ptr<const Mesh>& mesh, std::size_t subMesh, const std::string& shader,
                          const void* source);
    void Finish();
    void FinishOpaque();
    void FinishTransparent();

    Vector3 eye_;
    Vector3 forward_{0.0f, 0.0f, 1.0f};
    std::vector<CachedRenderer> cache_;
    std::vector<OpaqueGroup> groups_;
    std::size_t groupsInUse_ = 0;
    std::unordered_map<Key, std::uint32_t, KeyHash> groupIndex_;
    std::array<RecentGroup, 8> recent_{};
    std::size_t nextRecent_ = 0;
    std::vector<OpaqueItem> opaque_;
    std::vector<TransparentItem> transparent_;
    std::vector<RenderBatch> batches_;
    std::vector<InstanceData> instances_;
    std::vector<std::size_t> nextSlot_;
    std::string particleShader_ = ParticleShader;
};

}  // namespace Veltra
