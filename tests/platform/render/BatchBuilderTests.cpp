// Renderers to batches, as the renderer draws them: grouping, the instance
// data, transparent items after opaque ones and back to front (with every cube
// an instance), then standing cubes merged into chunks and leaving them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "platform/math/MathMatchers.h"
#include "platform/render/ChunkCoverage.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/gl/BatchBuilder.h"
#include "support/EngineFixture.h"
#include "support/HeapAllocations.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

// Fills a scene with renderers and particle systems, runs the batch builder over what the registry
// lists, and reads back the batches, instances and chunks. AddRenderer makes an item, Build hands
// everything registered to the builder, and InstanceOf finds an instance through its batch. One
// builder serves all the builds of a test, so what it keeps from one frame to the next is tested
// too. This fixture turns merging off to look at plain instancing; MergingTest derives from it,
// turns merging on and compares the chunks with its own record of occupied cells.
class BatchBuilderTest : public Testing::EngineFixture {
protected:
    // These cases are about instancing; MergingTest below has the chunks.
    BatchBuilderTest() { builder.SetMergeStandingCubes(false); }

    // Items land in one batch only if they share the same mesh object, so pass the same pointer
    // for cubes that should be grouped. The position of a material in the list is the number of
    // the submesh it is for.
    MeshRenderer& AddRenderer(const std::shared_ptr<Mesh>& mesh, std::vector<std::shared_ptr<Material>> materials,
                              Vector3 position) {
        SceneObject& object = MainScene().CreateObject("Item");
        object.GetTransform().SetPosition(position);
        object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterials(std::move(materials));
        return renderer;
    }

    // What the registry lists, with the camera at the origin looking along +Z.
    void Build() {
        // Renderers come from the registry and not from the test, so creating a component is
        // enough to have it drawn, and anything else left in the scene is drawn too.
        builder.Build(RenderRegistry::Renderers(), RenderRegistry::ParticleSystems(), Primitives::Cube(),
                      Vector3::Zero(), Vector3::Forward());
    }

    // The index counts from the start of the batch: instances of all batches lie in one array, and
    // firstInstance is where this batch begins. The range isn't checked, so test the batch size
    // first.
    const InstanceData& InstanceOf(const RenderBatch& batch, std::size_t index) const {
        return builder.Instances()[batch.firstInstance + index];
    }

    // Makes a new material at each call, so two calls with the same colour still give two separate
    // objects.
    static std::shared_ptr<Material> Opaque(Color color) { return std::make_shared<Material>("Opaque", color); }
    static std::shared_ptr<Material> Transparent(Color color) {
        return std::make_shared<Material>("Transparent", color, RenderMode::Transparent);
    }

    BatchBuilder builder;
};

TEST_F(BatchBuilderTest, AThousandCubesWithTwoMaterialsAreOneBatch) {
    const auto red = Opaque(Color::Red());
    const auto blue = Opaque(Color::Blue());
    for (int i = 0; i < 1000; ++i)
        AddRenderer(Primitives::Cube(), {i % 2 ? blue : red}, {float(i % 40), float(i / 40), 10});
    Build();
    // Two materials don't split the batch, because the colour travels with each instance.
    ASSERT_EQ(builder.Batches().size(), 1u);
    const RenderBatch& batch = builder.Batches()[0];
    EXPECT_EQ(batch.instanceCount, 1000u);
    EXPECT_FALSE(batch.transparent);
    // A cube has six faces of two triangles, so 1000 cubes make 12000.
    EXPECT_EQ(builder.TriangleCount(), 12000u);
    // Each instance carries its material's colour and its own place.
    EXPECT_EQ(InstanceOf(batch, 0).color, Color::Red());
    EXPECT_EQ(InstanceOf(batch, 1).color, Color::Blue());
    // Cube 41 was placed at x = 41 % 40 = 1 and y = 41 / 40 = 1 by whole-number division. This
    // relies on opaque instances keeping the order in which they were added.
    EXPECT_THAT(InstanceOf(batch, 41).model.MultiplyPoint3x4(Vector3::Zero()),
                Testing::IsNearVector(Vector3{1, 1, 10}, 1e-5f));
}

TEST_F(BatchBuilderTest, ATransparentMaterialSplitsItsCubesIntoABatchDrawnLast) {
    const auto solid = Opaque(Color::Red());
    const auto glass = Transparent(Color::White().WithAlpha(0.5f));
    // Cubes 0 to 599 are solid and 600 to 999 are glass, added from near to far. The glass is thus
    // in the wrong order for drawing, and only sorting can turn it round.
    for (int i = 0; i < 1000; ++i) AddRenderer(Primitives::Cube(), {i < 600 ? solid : glass}, {0, 0, float(i)});
    Build();
    EXPECT_THAT(builder.Batches(),
                ElementsAre(AllOf(Field(&RenderBatch::transparent, false), Field(&RenderBatch::instanceCount, 600u)),
                            AllOf(Field(&RenderBatch::transparent, true), Field(&RenderBatch::instanceCount, 400u))));
    const RenderBatch& last = builder.Batches()[1];
    // m[14] is the z part of the translation, and with the camera at the origin looking along +Z
    // it is also the depth. No two cubes share a depth, so the comparison can be strict.
    for (std::size_t i = 1; i < last.instanceCount; ++i)
        ASSERT_GT(InstanceOf(last, i - 1).model.m[14], InstanceOf(last, i).model.m[14]) << "back to front";
}

TEST_F(BatchBuilderTest, TransparentItemsOfDifferentMeshesInterleaveByDepth) {
    // Same shape as the built-in cube but a mesh object of its own, so it can't share a batch with
    // it.
    const auto other = Primitives::NewCube();
    const auto glass = Transparent(Color::White().WithAlpha(0.5f));
    AddRenderer(Primitives::Cube(), {glass}, {0, 0, 5});
    AddRenderer(other, {glass}, {0, 0, 30});
    AddRenderer(Primitives::Cube(), {glass}, {0, 0, 20});
    AddRenderer(Primitives::Cube(), {glass}, {0, 0, 10});
    // Added last and nearest to the camera, yet expected first, since opaque batches go before
    // transparent ones whatever their depth.
    AddRenderer(Primitives::Cube(), {Opaque(Color::Green())}, {0, 0, 1});
    Build();
    std::vector<std::pair<const Mesh*, std::size_t>> order;
    for (const RenderBatch& batch : builder.Batches()) order.emplace_back(batch.mesh.get(), batch.instanceCount);
    const Mesh* cube = Primitives::Cube().get();
    // The opaque cube first, then depth 30 (other), then 20 and 10 and 5 (cubes, one batch).
    EXPECT_THAT(order, ElementsAre(std::pair{cube, 1u}, std::pair{static_cast<const Mesh*>(other.get()), 1u},
                                   std::pair{cube, 3u}));
    // Within the merged batch the depths run 20, 10, 5, although the cubes were added as 5, 20,
    // 10.
    EXPECT_FLOAT_EQ(InstanceOf(builder.Batches()[2], 0).model.m[14], 20.0f);
    EXPECT_FLOAT_EQ(InstanceOf(builder.Batches()[2], 2).model.m[14], 5.0f);
}

TEST_F(BatchBuilderTest, SubMeshKIsDrawnWithMaterialK) {
    // Works on a copy, because the built-in cube is shared and splitting it would change it for
    // every other user.
    auto twoParts = std::make_shared<Mesh>(*Primitives::Cube());
    // The indices are copied out before the submeshes are rewritten, as both halves are cut from
    // this list.
    const std::vector<std::uint32_t> all = twoParts->GetIndices(0);
    twoParts->SetSubMeshCount(2);
    // The cube has 12 triangles and so 36 indices; 18 go to each submesh, which cuts between
    // triangles and not through one.
    twoParts->SetIndices(0, {all.begin(), all.begin() + 18});
    twoParts->SetIndices(1, {all.begin() + 18, all.end()});
    AddRenderer(twoParts, {Opaque(Color::Red()), Opaque(Color::Blue())}, {0, 0, 3});
    Build();
    ASSERT_EQ(builder.Batches().size(), 2u);
    EXPECT_EQ(builder.Batches()[0].subMesh, 0u);
    EXPECT_EQ(InstanceOf(builder.Batches()[0], 0).color, Color::Red());
    EXPECT_EQ(builder.Batches()[1].subMesh, 1u);
    EXPECT_EQ(InstanceOf(builder.Batches()[1], 0).color, Color::Blue());
}

TEST_F(BatchBuilderTest, DifferentShadersAreDifferentBatches) {
    auto glowing = Opaque(Color::Yellow());
    // Mesh and render mode stay the same as for the other cube, and a different colour alone
    // doesn't split a batch, so the shader must be the reason for the two batches.
    glowing->SetShader("Unlit");
    AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 3});
    AddRenderer(Primitives::Cube(), {glowing}, {0, 0, 4});
    Build();
    EXPECT_THAT(builder.Batches(),
                ElementsAre(Field(&RenderBatch::shader, "Lit"), Field(&RenderBatch::shader, "Unlit")));
}

// Six ways of having nothing to draw: renderer off, no material, a null material, an empty mesh,
// an inactive object and no mesh filter. The builder has to skip each one without leaving an empty
// batch or a stray instance.
TEST_F(BatchBuilderTest, WhatCannotBeDrawnIsLeftOut) {
    AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 1}).SetEnabled(false);
    AddRenderer(Primitives::Cube(), {}, {0, 0, 2});
    AddRenderer(Primitives::Cube(), {nullptr}, {0, 0, 3});
    AddRenderer(std::make_shared<Mesh>(), {Opaque(Color::Red())}, {0, 0, 4});
    AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 5}).GetSceneObject().SetActive(false);
    SceneObject& noFilter = MainScene().CreateObject("NoFilter");
    noFilter.AddComponent<MeshRenderer>().SetSharedMaterial(Opaque(Color::Red()));
    Build();
    EXPECT_TRUE(builder.Batches().empty());
    EXPECT_TRUE(builder.Instances().empty());
}

TEST_F(BatchBuilderTest, GroupsAddedOneBuildAfterAnotherAreAllFoundAgain) {
    // Each build brings a new mesh, so the groups grow while the earlier ones are looked up.
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (int i = 0; i < 40; ++i) {
        meshes.push_back(Primitives::NewCube());
        AddRenderer(meshes.back(), {Opaque(Color::Red())}, {float(i), 0, 10});
        Build();
    }
    // By now all 40 meshes are known and nothing new is added, so a group that was lost or doubled
    // while the table grew would change the count.
    Build();
    EXPECT_EQ(builder.Batches().size(), 40u);
}

TEST_F(BatchBuilderTest, ParticlesAreSmallCubesOfTheirColourNow) {
    SceneObject& sparks = MainScene().CreateObject("Sparks");
    sparks.GetTransform().SetPosition({0, 0, 8});
    auto& system = sparks.AddComponent<ParticleSystem>();
    ParticleSystem::Settings settings;
    settings.burstCount = 5;
    // Both ends of the range are equal, which fixes the size at 0.2 and lets the scale be tested
    // exactly.
    settings.startSize = {0.2f, 0.2f};
    settings.startColor = Color::Yellow();
    settings.endColor = Color::Red();
    system.SetSettings(settings);
    system.Play();
    // No step runs between Play and this build, so the five burst particles are still at their
    // start colour; after some time they would have begun to turn red.
    Build();
    ASSERT_EQ(builder.Batches().size(), 1u);
    const RenderBatch& batch = builder.Batches()[0];
    EXPECT_EQ(batch.instanceCount, 5u);
    EXPECT_EQ(batch.shader, BatchBuilder::ParticleShader);
    EXPECT_FALSE(batch.transparent) << "opaque colours at both ends";
    EXPECT_FLOAT_EQ(InstanceOf(batch, 0).model.m[0], 0.2f);
    EXPECT_EQ(InstanceOf(batch, 0).color, Color::Yellow());
}

TEST_F(BatchBuilderTest, ABuilderReusedForAnotherFrameStartsEmpty) {
    AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 1});
    Build();
    // If the first frame's output weren't cleared, the single cube would be counted twice here.
    Build();
    ASSERT_EQ(builder.Batches().size(), 1u);
    EXPECT_EQ(builder.Batches()[0].instanceCount, 1u);
}

TEST_F(BatchBuilderTest, OnlyWhatIsSwitchedOnIsDrawn) {
    SceneObject& root = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 1}).GetSceneObject();
    AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 2}).GetSceneObject().SetParent(&root);
    SceneObject& hidden = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 3}).GetSceneObject();
    AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 4}).GetSceneObject().SetParent(&hidden);
    MeshRenderer& off = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 5});
    Build();
    // Root and child, hidden and its child, and the single renderer make 5. Switching off hidden
    // takes its child along and the single renderer goes too, which leaves 2; switching hidden on
    // again brings back its pair for 4.
    EXPECT_EQ(builder.Instances().size(), 5u);
    hidden.SetActive(false);
    off.SetEnabled(false);
    Build();
    EXPECT_EQ(builder.Instances().size(), 2u);
    hidden.SetActive(true);
    Build();
    EXPECT_EQ(builder.Instances().size(), 4u);
}

// The builder keeps last frame's matrices; anything that moves a transform must show.
TEST_F(BatchBuilderTest, MovingARendererOrItsParentMovesItsInstance) {
    SceneObject& parent = MainScene().CreateObject("Parent");
    SceneObject& cube = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {1, 0, 0}).GetSceneObject();
    cube.SetParent(&parent);
    Build();
    // m[12] is the x part of the translation. The parent is still at the origin, so attaching the
    // cube to it changes nothing yet.
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 1.0f);
    cube.GetTransform().SetLocalPosition({2, 0, 0});
    Build();
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 2.0f);
    // The cube itself isn't touched here: its matrix must follow the parent, 10 + 2 = 12.
    parent.GetTransform().SetPosition({10, 0, 0});
    Build();
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 12.0f);
    SceneObject& other = MainScene().CreateObject("Other");
    other.GetTransform().SetPosition({100, 0, 0});
    // Passing false keeps the local position and not the place in the world, so the cube jumps to
    // 100 + 2 = 102.
    cube.SetParent(&other, false);
    Build();
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 102.0f);
}

TEST_F(BatchBuilderTest, ARendererDestroyedAndReplacedInItsPlaceDrawsTheNewOne) {
    SceneObject& first = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {1, 0, 0}).GetSceneObject();
    Build();
    GetWorld().Destroy(first);
    // The step lets the destruction finish before the replacement is made.
    Step();
    AddRenderer(Primitives::Cube(), {Opaque(Color::Blue())}, {5, 0, 0});
    Build();
    ASSERT_EQ(builder.Instances().size(), 1u);
    // A matrix kept from the destroyed renderer would still say 1 here, so the builder must not
    // take the newcomer for the old one.
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 5.0f);
    EXPECT_EQ(builder.Instances()[0].color, Color::Blue());
}

TEST_F(BatchBuilderTest, ASwappedMeshOrMaterialShowsInTheNextBuild) {
    MeshRenderer& renderer = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 1});
    Build();
    const auto other = Primitives::NewCube();
    renderer.GetComponent<MeshFilter>()->SetSharedMesh(other);
    // Puts another material object in place instead of recolouring the old one, so the builder has
    // to notice the new pointer and not just a changed colour.
    renderer.SetSharedMaterial(Opaque(Color::Green()));
    Build();
    ASSERT_EQ(builder.Batches().size(), 1u);
    EXPECT_EQ(builder.Batches()[0].mesh.get(), other.get());
    EXPECT_EQ(builder.Instances()[0].color, Color::Green());
}

// ---- Standing cubes merged into chunks

class MergingTest : public BatchBuilderTest {
protected:
    // The base constructor runs first and turns merging off, so it has to be turned on again here.
    MergingTest() { builder.SetMergeStandingCubes(true); }

    // A wall of columns x rows unit cubes in the X-Y plane at z = 10, two colours.
    std::vector<MeshRenderer*> BuildWall(int columns, int rows) {
        // The list is filled column by column, so the cube at column x and row y is entry x * rows
        // + y.
        std::vector<MeshRenderer*> wall;
        SceneObject& root = MainScene().CreateObject("Wall");
        for (int x = 0; x < columns; ++x)
            for (int y = 0; y < rows; ++y) {
                MeshRenderer& cube = AddRenderer(Primitives::Cube(), {(x + y) % 2 ? red : blue}, {0, 0, 0});
                cube.GetSceneObject().SetParent(&root);
                // Set after parenting and relative to the root, which stands at the origin, so
                // local and world positions agree and each cube sits on whole numbers.
                cube.GetTransform().SetLocalPosition({float(x), float(y), 10.0f});
                wall.push_back(&cube);
                standing.insert({x, y, 10});
            }
        return wall;
    }
    std::size_t ChunkBatches() const {
        return static_cast<std::size_t>(std::count_if(builder.Batches().begin(), builder.Batches().end(),
                                                      [](const RenderBatch& batch) { return batch.cells; }));
    }
    // Instances of the built-in cube, where their centres are.
    std::vector<Vector3> CubeInstances() const {
        // Leaves out chunk batches and other meshes, the latter by pointer, so a mesh from NewCube
        // isn't counted although it looks the same.
        std::vector<Vector3> centres;
        for (const RenderBatch& batch : builder.Batches())
            if (!batch.cells && batch.mesh == Primitives::Cube())
                for (std::size_t i = 0; i < batch.instanceCount; ++i)
                    centres.push_back(InstanceOf(batch, i).model.MultiplyPoint3x4(Vector3::Zero()));
        return centres;
    }

    // Half the wall shares each of these two materials. Changing the colour on them directly would
    // hit hundreds of cubes in a large wall, so a test that recolours one cube goes through its
    // renderer's Material().
    const std::shared_ptr<Material> red = Opaque(Color::Red());
    const std::shared_ptr<Material> blue = Opaque(Color::Blue());
    // The cells that should be filled, kept apart from the builder as the expected result.
    // BuildWall only adds to it, so a test that takes a cube away must erase its cell.
    std::set<std::array<int, 3>> standing;
};

TEST_F(MergingTest, AStandingWallIsDrawnAsChunksOfItsVisibleFaces) {
    BuildWall(40, 25);
    // The cubes are merged in their very first build; the waiting time applies to a cube that has
    // been moved.
    Build();
    EXPECT_TRUE(CubeInstances().empty());
    EXPECT_EQ(builder.Chunks().Chunks().size(), 2u) << "40 columns: two chunks across";
    // The wall is one cube thick, so each chunk shows front, back, top, bottom and just one end.
    // The faces where the two chunks meet are hidden and get no batch.
    EXPECT_EQ(ChunkBatches(), 2u * 5u) << "a batch a side, on the wall's outside";
    EXPECT_EQ(Testing::FacesDrawn(builder.Chunks()), Testing::FacesToShow(standing));
    // Front, back and rim instead of all six faces of 1,000 cubes.
    EXPECT_EQ(builder.TriangleCount(), 2u * (2 * 1000 + 2 * 40 + 2 * 25));
    EXPECT_EQ(builder.RebuiltChunks(), 2u);
    Build();
    EXPECT_EQ(builder.RebuiltChunks(), 0u) << "a wall at rest is not remade";
    EXPECT_FALSE(builder.OpaqueChanged());
}

// What a cube goes through when it leaves the wall; each one leaves its cell
// empty in the chunks and (unless it is gone) is drawn as an instance.
struct LeavingCase {
    const char* name;
    // A plain function pointer, so the cases must be lambdas without captures.
    void (*leave)(MeshRenderer& cube);
    bool drawnAsInstance;
};

class LeavingTest : public MergingTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTest, ACubeThatLeavesTheWallLeavesAHoleAndIsAnInstance) {
    std::vector<MeshRenderer*> wall = BuildWall(8, 6);
    Build();
    // Column 3, row 2 of a wall with 6 rows: entry 20.
    MeshRenderer& cube = *wall[3 * 6 + 2];
    // Read before the cube leaves, since afterwards it may have moved or no longer exist.
    const Vector3 before = cube.GetTransform().Position();
    GetParam().leave(cube);
    Build();
    standing.erase({3, 2, 10});
    EXPECT_EQ(Testing::FacesDrawn(builder.Chunks()), Testing::FacesToShow(standing));
    EXPECT_TRUE(builder.OpaqueChanged());
    const std::vector<Vector3> instances = CubeInstances();
    // Has to return before the checks below, because in the Destroyed case the reference to the
    // cube is already dangling.
    if (!GetParam().drawnAsInstance) {
        EXPECT_TRUE(instances.empty());
        return;
    }
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_THAT(instances[0], Testing::IsNearVector(cube.GetTransform().Position(), 1e-4f));
    // Confirms that the entry picked above really is the cell erased from the record.
    EXPECT_THAT(before, Testing::IsNearVector(Vector3{3, 2, 10}, 1e-4f));
}

// The cases change one thing each: TiltedInPlace keeps the centre and turns the cube by 12
// degrees, Recoloured keeps the whole pose. Each is enough to take the cube out of its chunk.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTest,
    ::testing::Values(
        LeavingCase{"KnockedLoose",
                    [](MeshRenderer& cube) {
                        cube.GetTransform().Translate({0.3f, -0.7f, -1.2f});
                    },
                    true},
        LeavingCase{"TiltedInPlace",
                    [](MeshRenderer& cube) { cube.GetTransform().SetRotation(Quaternion::Euler(0, 0, 12)); }, true},
        LeavingCase{"Recoloured", [](MeshRenderer& cube) { cube.Material()->SetColor(Color::Green()); }, true},
        LeavingCase{"SwitchedOff", [](MeshRenderer& cube) { cube.GetSceneObject().SetActive(false); }, false},
        LeavingCase{"Destroyed", [](MeshRenderer& cube) { Object::DestroyImmediate(cube.GetSceneObject()); }, false}),
    [](const ::testing::TestParamInfo<LeavingCase>& param) { return param.param.name; });

TEST_F(MergingTest, ACubeBackInItsPlaceRejoinsOnceItHasStoodStill) {
    std::vector<MeshRenderer*> wall = BuildWall(4, 4);
    Build();
    Transform& moved = wall[5]->GetTransform();
    moved.Translate({0, 0, -3});
    // This build must run while the cube is away; without it the builder would only ever see the
    // cube in its old place and have nothing to settle.
    Build();
    moved.Translate({0, 0, 3});
    // The build that first sees the cube back still counts as a move, so SettleBuilds builds draw
    // it as an instance and only the one after the loop merges it again.
    for (std::uint32_t i = 0; i < BatchBuilder::SettleBuilds; ++i) {
        Build();
        ASSERT_EQ(CubeInstances().size(), 1u) << "still settling, build " << i;
    }
    Build();
    EXPECT_TRUE(CubeInstances().empty());
    EXPECT_EQ(Testing::FacesDrawn(builder.Chunks()), Testing::FacesToShow(standing));
}

TEST_F(MergingTest, ACubeSetToThePoseItHasStaysInItsChunk) {
    std::vector<MeshRenderer*> wall = BuildWall(4, 4);
    Build();
    Transform& cube = wall[5]->GetTransform();
    // Writes the transform without changing the pose, so the builder has to compare poses and
    // can't treat every write as a move.
    cube.SetPositionAndRotation(cube.Position(), cube.Rotation());
    // Far below a pixel: float noise of a pose worked out through a parent.
    cube.Translate({1e-6f, 0.0f, 0.0f});
    Build();
    EXPECT_TRUE(CubeInstances().empty());
    // The counter is for the latest build alone; the chunk made by the first build isn't included.
    EXPECT_EQ(builder.RebuiltChunks(), 0u);
}

TEST_F(MergingTest, ThatWhichCannotStandInACellStaysAnInstance) {
    BuildWall(2, 2);
    // Stands upright on whole coordinates, so transparency alone keeps it out of the cells. The
    // next cube is placed the same way and differs only in its mesh.
    AddRenderer(Primitives::Cube(), {Transparent(Color::White().WithAlpha(0.5f))}, {0, 5, 10});
    AddRenderer(Primitives::NewCube(), {red}, {0, 6, 10});
    MeshRenderer& tilted = AddRenderer(Primitives::Cube(), {red}, {0, 7, 10});
    tilted.GetTransform().SetRotation(Quaternion::Euler(0, 0, 30));
    // Out of place twice over: it is far larger than a cell, and its centre is half a unit off the
    // grid.
    MeshRenderer& floor = AddRenderer(Primitives::Cube(), {red}, {0, -0.5f, 10});
    floor.GetTransform().SetLocalScale({30, 1, 20});
    Build();
    EXPECT_EQ(builder.Chunks().CellCount(), 4u);
    // The merged chunk takes up one entry in the instance array itself, so the total is 5 and not
    // 4.
    EXPECT_EQ(builder.Instances().size(), 1u + 4u) << "the chunk, then four instances";
}

TEST_F(MergingTest, ASteadyFrameAllocatesNothing) {
    if (!Testing::HeapAllocationsCanBeCounted()) GTEST_SKIP() << "needs the sanitizer build";
    std::vector<MeshRenderer*> wall = BuildWall(40, 25);
    // The glass cube and the sparks bring the sorted and the particle paths into the measured
    // frames as well.
    AddRenderer(Primitives::Cube(), {Transparent(Color::White().WithAlpha(0.5f))}, {3, 3, 9.4f});
    MainScene().CreateObject("Sparks").AddComponent<ParticleSystem>().Play();
    Step();
    // One cube falls every frame in front of the wall; the rest stands.
    Transform& falling = wall[7]->GetTransform();
    const auto frame = [&] {
        // Moves at every frame, so the cube never settles back into a chunk and its instance has
        // to be redone each time.
        falling.Translate({0, -0.1f, -0.05f});
        Build();
    };
    // The first frames may allocate: they take the cube out of its chunk and let the buffers grow
    // to the size they need.
    for (int i = 0; i < 3; ++i) frame();
    // Made after the warm-up, so that only the ten frames below are counted.
    Testing::HeapAllocationCount allocations;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace Veltra
