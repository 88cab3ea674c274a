#pragma once
// The GPU's copy of each mesh: a vertex array, its vertex and index buffers, and
// where each sub-mesh's triangles start. A mesh is uploaded the first time it is
// drawn and again only when its Version() changed; copies of meshes that are
// gone are dropped by Sweep.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"

namespace Veltra {

class GlMeshCache {
public:
    struct Range {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        std::vector<Range> subMeshes;
        std::size_t bytes = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh's GPU copy, uploaded now if it is new or changed.
    const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void Sweep();
    std::size_t Size() const { return entries_.size(); }
    // Bytes of vertex and index data on the GPU.
    std::size_t Bytes() const { return bytes_; }

private:
    void Upload(Entry& entry, const Mesh& mesh);
    void Release(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
    std::size_t bytes_ = 0;
};

}  // namespace Veltra
