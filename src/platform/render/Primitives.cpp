#include "platform/render/Primitives.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/math/Mathf.h"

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

constexpr int RoundSides = 16;

// A shape turned about local z: its rim at z = -0.5 has radius 0.5, at z = 0.5 radius
// topRadius (0 for a cone). Each side vertex is used by its neighbours on both sides, so the
// side comes out smooth; each cap has its own vertices, so its edge stays sharp.
Mesh BuildRound(const char* name, float topRadius) {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    // The side's normal leans forward on a cone, by the slope of its side.
    const float slope = 0.5f - topRadius;
    for (int side = 0; side <= RoundSides; ++side) {
        const float u = static_cast<float>(side) / RoundSides;
        const float angle = u * 2.0f * Mathf::Pi;
        const Vector3 rim{std::cos(angle), std::sin(angle), 0.0f};
        vertices.push_back(rim * 0.5f + Vector3{0.0f, 0.0f, -0.5f});
        vertices.push_back(rim * topRadius + Vector3{0.0f, 0.0f, 0.5f});
        const Vector3 normal = Vector3{rim.x, rim.y, slope}.Normalized();
        normals.push_back(normal);
        normals.push_back(normal);
        uvs.push_back({u, 0.0f});
        uvs.push_back({u, 1.0f});
    }
    for (std::uint32_t side = 0; side < RoundSides; ++side) {
        // Bottom and top of this edge are bottom, bottom + 1; of the next, bottom + 2, + 3.
        const std::uint32_t bottom = side * 2;
        for (std::uint32_t corner : {bottom, bottom + 2, bottom + 1}) indices.push_back(corner);
        // A cone's tops are one point: its second triangle would have no area.
        if (topRadius > 0.0f)
            for (std::uint32_t corner : {bottom + 1, bottom + 2, bottom + 3}) indices.push_back(corner);
    }
    const auto cap = [&](float z, float radius, float facing) {
        if (radius <= 0.0f) return;
        const auto centre = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({0.0f, 0.0f, z});
        normals.push_back({0.0f, 0.0f, facing});
        uvs.push_back({0.5f, 0.5f});
        for (int side = 0; side < RoundSides; ++side) {
            const float angle = static_cast<float>(side) / RoundSides * 2.0f * Mathf::Pi;
            vertices.push_back({std::cos(angle) * radius, std::sin(angle) * radius, z});
            normals.push_back({0.0f, 0.0f, facing});
            uvs.push_back({0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f});
        }
        for (std::uint32_t side = 0; side < RoundSides; ++side) {
            const std::uint32_t a = centre + 1 + side;
            const std::uint32_t b = centre + 1 + (side + 1) % RoundSides;
            if (facing > 0.0f) {
                for (std::uint32_t corner : {centre, a, b}) indices.push_back(corner);
            } else {
                for (std::uint32_t corner : {centre, b, a}) indices.push_back(corner);
            }
        }
    };
    cap(-0.5f, 0.5f, -1.0f);
    cap(0.5f, topRadius, 1.0f);
    Mesh mesh(name);
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUVs(std::move(uvs));
    mesh.SetIndices(0, std::move(indices));
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Cylinder() {
    static const std::shared_ptr<Mesh> cylinder = std::make_shared<Mesh>(BuildRound("Cylinder", 0.5f));
    return cylinder;
}

std::shared_ptr<Mesh> Primitives::Cone() {
    static const std::shared_ptr<Mesh> cone = std::make_shared<Mesh>(BuildRound("Cone", 0.0f));
    return cone;
}

std::shared_ptr<Mesh> Primitives::Cube() {
    static const std::shared_ptr<Mesh> cube = NewCube();
    return cube;
}

std::shared_ptr<Mesh> Primitives::NewCube() { return std::make_shared<Mesh>(BuildCube()); }

}  // namespace Veltra
