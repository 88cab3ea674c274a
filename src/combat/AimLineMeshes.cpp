#include "combat/AimLineMeshes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace Ferrox::Weapons {

namespace {

using Veltra::Color32;
using Veltra::Vector2;
using Veltra::Vector3;

constexpr Color32 Core(float alpha) { return {255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)}; }
constexpr Color32 Edge(float alpha) { return {0, 0, 0, static_cast<std::uint8_t>(alpha * 255.0f)}; }

// Across a ribbon, from one side to the other: soft dark edges round a bright core.
struct Station {
    float at;
    Color32 color;
};
constexpr std::array<Station, 6> Across = {{{-0.5f, Edge(0.0f)},
                                            {-0.32f, Edge(0.5f)},
                                            {-0.16f, Core(0.92f)},
                                            {0.16f, Core(0.92f)},
                                            {0.32f, Edge(0.5f)},
                                            {0.5f, Edge(0.0f)}}};

// Flat triangles in the z = 0 plane, turned to face -z whichever way they were given.
class FlatShape {
public:
    std::uint32_t Vertex(Vector2 at, Color32 color) {
        vertices_.push_back({at.x, at.y, 0.0f});
        colors_.push_back(color);
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Front faces wind clockwise seen from outside: their cross product points out, to -z.
        const Vector3 normal = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        if (normal.z > 0.0f) std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
    }
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Rows of vertices, each row the same stations across: every pair of rows a strip.
    void Strip(std::uint32_t first, std::size_t rows, std::size_t perRow) {
        for (std::size_t row = 0; row + 1 < rows; ++row)
            for (std::size_t i = 0; i + 1 < perRow; ++i) {
                const auto at = [&](std::size_t r, std::size_t k) {
                    return first + static_cast<std::uint32_t>(r * perRow + k);
                };
                Quad(at(row, i), at(row, i + 1), at(row + 1, i + 1), at(row + 1, i));
            }
    }
    std::shared_ptr<Veltra::Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Veltra::Mesh>(name);
        const std::size_t count = vertices_.size();
        mesh->SetVertices(std::move(vertices_));
        mesh->SetNormals(std::vector<Vector3>(count, Vector3{0.0f, 0.0f, -1.0f}));
        mesh->SetColors(std::move(colors_));
        mesh->SetIndices(0, std::move(indices_));
        return mesh;
    }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(vertices_.size()); }

private:
    std::vector<Vector3> vertices_;
    std::vector<Color32> colors_;
    std::vector<std::uint32_t> indices_;
};

Color32 Faded(Color32 color, float share) {
    color.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * share);
    return color;
}

// A ribbon along x from 0 to 1 whose alpha at each length station is the share given.
std::shared_ptr<Veltra::Mesh> Ribbon(const char* name, const std::vector<Vector2>& alongAndShare) {
    FlatShape shape;
    for (const Vector2& station : alongAndShare)
        for (const Station& across : Across) shape.Vertex({station.x, across.at}, Faded(across.color, station.y));
    shape.Strip(0, alongAndShare.size(), Across.size());
    return shape.Finish(name);
}

// A ring of the given middle radius and width, with the ribbon's look across it.
void Ring(FlatShape& shape, float radius, float band) {
    constexpr int Sides = 64;
    const std::uint32_t first = shape.Count();
    for (int side = 0; side <= Sides; ++side) {
        const float angle = static_cast<float>(side) / Sides * 2.0f * Veltra::Mathf::Pi;
        const Vector2 out{std::cos(angle), std::sin(angle)};
        for (const Station& across : Across) shape.Vertex(out * (radius + across.at * band), across.color);
    }
    shape.Strip(first, Sides + 1, Across.size());
}

// A faint disc inside the ring, a little brighter towards the rim.
void Fill(FlatShape& shape, float radius) {
    constexpr int Sides = 64;
    const std::uint32_t centre = shape.Vertex({0.0f, 0.0f}, Core(0.08f));
    const std::uint32_t first = shape.Count();
    for (int side = 0; side <= Sides; ++side) {
        const float angle = static_cast<float>(side) / Sides * 2.0f * Veltra::Mathf::Pi;
        shape.Vertex(Vector2{std::cos(angle), std::sin(angle)} * radius, Core(0.22f));
    }
    for (std::uint32_t side = 0; side < Sides; ++side) shape.Triangle(centre, first + side, first + side + 1);
}

// One bar of a bracket, from a to b, band wide.
void Bar(FlatShape& shape, Vector2 a, Vector2 b, float band) {
    const Vector2 along = (b - a).Normalized();
    const Vector2 side{-along.y, along.x};
    const std::uint32_t first = shape.Count();
    for (const Vector2 end : {a, b})
        for (const Station& across : Across) shape.Vertex(end + side * (across.at * band), across.color);
    shape.Strip(first, 2, Across.size());
}

// An L at each corner of the cube, a little outside it so that the cube's own edge shows.
void Brackets(FlatShape& shape, float cubeSize, float band) {
    const float half = cubeSize * 0.5f + band;
    const float arm = cubeSize * 0.35f;
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f}) {
            const Vector2 corner{sx * half, sy * half};
            // Each bar runs half a band past the corner, so the two meet square.
            const Vector2 x{sx * band * 0.5f, 0.0f};
            const Vector2 y{0.0f, sy * band * 0.5f};
            Bar(shape, corner + x, corner - Vector2{sx * arm, 0.0f}, band);
            Bar(shape, corner + y, corner - Vector2{0.0f, sy * arm}, band);
        }
}

}  // namespace

std::shared_ptr<Veltra::Mesh> AimLineMeshes::Beam() {
    static const std::shared_ptr<Veltra::Mesh> beam = Ribbon("AimBeam", {{0.0f, 1.0f}, {1.0f, 1.0f}});
    return beam;
}

std::shared_ptr<Veltra::Mesh> AimLineMeshes::FadingBeam() {
    // Eased out: most of the reach still reads, the end dissolves.
    static const std::shared_ptr<Veltra::Mesh> beam =
        Ribbon("AimFadingBeam", {{0.0f, 1.0f}, {0.3f, 0.8f}, {0.55f, 0.5f}, {0.8f, 0.2f}, {1.0f, 0.0f}});
    return beam;
}

std::shared_ptr<Veltra::Mesh> AimLineMeshes::Mark(float radius, float band, float cubeSize) {
    FlatShape shape;
    // Drawn in this order, so the ring and brackets lie over the fill.
    Fill(shape, radius);
    Ring(shape, radius, band);
    Brackets(shape, cubeSize, band);
    return shape.Finish("AimMark");
}

}  // namespace Ferrox::Weapons
