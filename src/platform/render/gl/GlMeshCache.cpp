/*
 * Keeps an OpenGL copy of each mesh that is asked for and uploads it again only when the mesh has
 * changed. Get finds the entry by the mesh's address and calls Upload if it is new or out of date;
 * Sweep frees the entries whose mesh is gone. Entries do not keep their meshes alive, and bytes_
 * follows the size of all uploaded buffers. Everything but a Get that finds its entry current may
 * call OpenGL, so the context must be current, in the destructor too.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <cstring>

namespace Veltra {

namespace {

// Interleaved as the surface shaders read it (attribute 0 position, 1 normal, 2 colour).
struct Vertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
};

// Normals and colours must be either absent or given for every vertex. Without them a vertex gets
// a zero normal and opaque white.
std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.VertexCount());
    const bool hasNormals = !mesh.Normals().empty();
    const bool hasColors = !mesh.Colors().empty();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& p = mesh.Vertices()[i];
        const Vector3 n = hasNormals ? mesh.Normals()[i] : Vector3::Zero();
        const Color32 c = hasColors ? mesh.Colors()[i] : Color32{255, 255, 255, 255};
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}};
    }
    return vertices;
}

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : entries_) Release(entry);
}

// The mesh must not be null. The result refers to the cache's own entry, so it should not be kept
// across a Sweep.
const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = entries_[mesh.get()];
    // The same address may hold a new mesh once the old one is freed.
    const bool same = !entry.mesh.owner_before(mesh) && !mesh.owner_before(entry.mesh) && !entry.mesh.expired();
    if (!same || entry.version != mesh->Version() || entry.vertexArray == 0) {
        entry.mesh = mesh;
        Upload(entry, *mesh);
    }
    return entry;
}

void GlMeshCache::Upload(Entry& entry, const Mesh& mesh) {
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    const std::vector<Vertex> vertices = Interleave(mesh);
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.IndexCount());
    entry.subMeshes.clear();
    for (std::size_t subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<std::uint32_t>& part = mesh.GetIndices(subMesh);
        // Recorded before the indices are appended, so the first number is where the part starts,
        // counted in indices, not bytes. Parts of 6 and 12 indices give {0, 6} and {6, 12}.
        entry.subMeshes.push_back({indices.size(), part.size()});
        indices.insert(indices.end(), part.begin(), part.end());
    }
    // Bound first, because the index buffer binding and the attribute layout below are stored in
    // the bound vertex array.
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glBindVertexArray(0);
    // The old size goes out before the new one comes in, so a repeated upload is not counted
    // twice.
    bytes_ -= entry.bytes;
    entry.bytes = vertices.size() * sizeof(Vertex) + indices.size() * sizeof(std::uint32_t);
    bytes_ += entry.bytes;
    entry.version = mesh.Version();
}

void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Release(Entry& entry) {
    // A vertex array of 0 means that nothing is held, which makes a second call harmless and has
    // Upload create all three objects anew.
    if (entry.vertexArray == 0) return;
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    entry.vertexArray = 0;
    bytes_ -= entry.bytes;
    entry.bytes = 0;
}

}  // namespace Veltra
