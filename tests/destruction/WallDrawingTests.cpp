// What the renderer's batch builder makes of a played wall: the standing cubes
// merged into chunks, a cube knocked loose or tilted by a hit drawn on its own.

#include <array>
#include <memory>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "destruction/WallFixture.h"
#include "platform/math/MathMatchers.h"
#include "platform/render/ChunkCoverage.h"
#include "platform/render/Material.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/gl/BatchBuilder.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector3;

// Builds a wall of one material, runs the batch builder over the render registry and compares what
// comes out with a set of cells the test keeps itself. The set is filled from the cubes' positions
// when the wall is made, and the test erases a cell for each cube it hits. Faces drawn by the
// chunks are checked against that set, and the cubes drawn singly against the positions of the hit
// cubes. Build reads the registry as it is at the call, so it has to run again after the wall
// changes.
class WallDrawingTest : public WallFixture {
protected:
    DestructionController& MakeColouredWall(int columns, int rows) {
        DestructionController& wall = MakePlayedWall(columns, rows);
        const auto material = std::make_shared<Veltra::Material>("Wall", Veltra::Color::Red());
        for (const Veltra::Handle<Cube>& handle : wall.AllCubes()) {
            Cube* cube = handle.Get();
            cube->GetComponent<Veltra::MeshRenderer>()->SetSharedMaterial(material);
            const Vector3 at = cube->CachedTransform().Position();
            // Cubes stand at whole, non-negative coordinates, so the cast only changes the type:
            // the cube in column 2, row 1 becomes {2, 1, 0}.
            standing.insert({static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.z)});
        }
        return wall;
    }
    void Build() {
        builder.Build(Veltra::RenderRegistry::Renderers(), Veltra::RenderRegistry::ParticleSystems(), nullptr,
                      {0.0f, 0.0f, -50.0f}, Vector3::Forward());
    }
    // Where the cubes drawn one by one are (the hit flashes are not cubes of the wall).
    std::vector<Vector3> Instances() const {
        std::vector<Vector3> centres;
        // A batch with cells is a merged chunk and a transparent one belongs to the flashes; what
        // is left are single cubes. Mapping the zero vector through an instance's model matrix
        // gives the cube's centre.
        for (const Veltra::RenderBatch& batch : builder.Batches())
            if (!batch.cells && !batch.transparent)
                for (std::size_t i = 0; i < batch.instanceCount; ++i)
                    centres.push_back(
                        builder.Instances()[batch.firstInstance + i].model.MultiplyPoint3x4(Vector3::Zero()));
        return centres;
    }

    // Kept across both builds of a test, so the second must also take the hit cubes out of chunks
    // built by the first.
    Veltra::BatchBuilder builder;
    std::set<std::array<int, 3>> standing;
};

TEST_F(WallDrawingTest, KnockedLooseAndTiltedCubesAreInstancesAndLeaveTheirCells) {
    DestructionController& wall = MakeColouredWall(6, 4);
    Step();
    Build();
    EXPECT_TRUE(Instances().empty());
    EXPECT_EQ(Veltra::Testing::FacesDrawn(builder.Chunks()), Veltra::Testing::FacesToShow(standing));

    // Cubes are listed column by column, four to a column: 9 = 2 * 4 + 1 is column 2, row 1, and
    // 14 = 3 * 4 + 2 is column 3, row 2. Both lie inside the wall and touch only at a corner, so
    // each leaves a hole between four standing neighbours.
    Cube& loose = CubeAt(wall, 9);
    Cube& tilted = CubeAt(wall, 14);
    // Taken before the hits, because the loose cube leaves its place and its old cell could no
    // longer be worked out.
    const Vector3 loosePlace = loose.CachedTransform().Position();
    const Vector3 tiltedPlace = tilted.CachedTransform().Position();
    KnockLoose(loose, {300.0f, 0.0f, 0.0f});
    tilted.PreDamage(1.0f);
    tilted.TakeDamage({100.0f, 0.0f, 0.0f});
    Step(30);
    Build();

    standing.erase({static_cast<int>(loosePlace.x), static_cast<int>(loosePlace.y), 0});
    standing.erase({static_cast<int>(tiltedPlace.x), static_cast<int>(tiltedPlace.y), 0});
    EXPECT_EQ(Veltra::Testing::FacesDrawn(builder.Chunks()), Veltra::Testing::FacesToShow(standing));
    // The loose cube is expected where it is now, the tilted one still at its old place, since
    // only its rotation changed.
    EXPECT_THAT(Instances(),
                ::testing::UnorderedElementsAre(
                    Veltra::Testing::IsNearVector(loose.CachedTransform().Position(), 1e-4f),
                    Veltra::Testing::IsNearVector(tiltedPlace, 1e-4f)));
}

}  // namespace
}  // namespace Ferrox::Testing
