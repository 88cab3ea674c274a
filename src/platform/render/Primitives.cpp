#include "platform/render/Primitives.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Veltra {

namespace {

// A face as seen from outside: its normal, and the directions of right and up on it.
// Cross(up, right) == normal, which makes the winding below clockwise from outside.
struct Face {
    Vector3 normal;
    Vector3 right;
    Vector3 up;
};

constexpr std::array<Face, 6> Faces{{
    {Vector3::Back(), Vector3::Right(), Vector3::Up()},
    {Vector3::Forward(), Vector3::Left(), Vector3::Up()},
    {Vector3::Right(), Vector3::Forward(), Vector3::Up()},
    {Vector3::Left(), Vector3::Back(), Vector3::Up()},
    {Vector3::Up(), Vector3::Right(), Vector3::Forward()},
    {Vector3::Down(), Vector3::Right(), Vector3::Back()},
}};

Mesh BuildCube() {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    constexpr std::array<Vector2, 4> Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    for (const Face& face : Faces) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vector2& corner : Corners) {
            vertices.push_back(face.normal * 0.5f + face.right * (corner.x - 0.5f) + face.up * (corner.y - 0.5f));
            normals.push_back(face.normal);
            uvs.push_back(corner);
        }
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
    }
    Mesh cube("Cube");
    cube.SetVertices(std::move(vertices));
    cube.SetNormals(std::move(normals));
    cube.SetUVs(std::move(uvs));
    cube.SetIndices(0, std::move(indices));
    return cube;
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Cube() {
    static const std::shared_ptr<Mesh> cube = NewCube();
    return cube;
}

std::shared_ptr<Mesh> Primitives::NewCube() { return std::make_shared<Mesh>(BuildCube()); }

}  // namespace Veltra
