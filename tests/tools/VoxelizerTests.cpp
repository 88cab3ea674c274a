// The voxelizer: which pixels become cubes, where they stand and in what order, which
// materials they share, the builds on start, merging, and removing.

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Primitives.h"
#include "tools/SaveTemplates.h"
#include "tools/VoxelRules.h"
#include "tools/VoxelizerFixture.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Color32;
using Veltra::LogType;
using Veltra::Vector3;

class VoxelizerTest : public VoxelizerFixture {};

// ---------------------------------------------------------------- layout

TEST_F(VoxelizerTest, AThreeByTwoPictureWithAHoleGivesFiveCubesColumnByColumn) {
    // Bottom row: red, clear, red; top row: green, green, blue.
    UsePicture(3, 2, {Red, Clear, Red, Green, Green, Blue});
    // Only the pixel at column 1, row 0 is clear, so 6 pixels leave 5 cubes.
    voxelizer.excludeAlpha = true;

    voxelizer.GenerateVoxelInstant();

    std::vector<Vector3> positions;
    for (const Veltra::SceneObject* cube : Cubes()) positions.push_back(cube->GetTransform().LocalPosition());
    // x is column - 3/2 and y is row - 2/2: column 0, row 0 stands at (-1.5, -1, 0) and column 2,
    // row 1 at (0.5, 0, 0). ElementsAre also fixes the order, bottom to top within a column and
    // then the next column.
    EXPECT_THAT(positions, ::testing::ElementsAre(Vector3{-1.5f, -1.0f, 0.0f}, Vector3{-1.5f, 0.0f, 0.0f},
                                                  Vector3{-0.5f, 0.0f, 0.0f}, Vector3{0.5f, -1.0f, 0.0f},
                                                  Vector3{0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(MatrixEntries(), 5u);
    // Keyed by column, then by row. The entries refer to the same objects as the generator's
    // children, and a skipped pixel leaves no key at all rather than an empty entry.
    const auto& matrix = voxelizer.CubesMatrix();
    EXPECT_EQ(matrix.Get(0).Get(0).Get(), Cubes()[0]);
    EXPECT_EQ(matrix.Get(0).Get(1).Get(), Cubes()[1]);
    EXPECT_EQ(matrix.Get(1).Get(1).Get(), Cubes()[2]);
    EXPECT_FALSE(matrix.Get(1).ContainsKey(0)) << "the clear pixel";
    EXPECT_EQ(matrix.Get(2).Get(0).Get(), Cubes()[3]);
    EXPECT_EQ(matrix.Get(2).Get(1).Get(), Cubes()[4]);
}

TEST_F(VoxelizerTest, AFloorLiesInTheXZPlane) {
    UsePicture(2, 2, {Red, Red, Red, Red});
    voxelizer.verticalPosition = false;

    voxelizer.GenerateVoxelInstant();

    // Rows now run along z, and y stays 0. Cubes still come column by column, so index 1 is column
    // 0, row 1, at (0 - 1, 0, 1 - 1), and index 3 is column 1, row 1, at the origin.
    EXPECT_EQ(Cubes()[1]->GetTransform().LocalPosition(), (Vector3{-1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Cubes()[3]->GetTransform().LocalPosition(), (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Cubes()[0]->GetTransform().LocalPosition(), (Vector3{-1.0f, 0.0f, -1.0f}));
}

TEST_F(VoxelizerTest, WithoutATemplateEachCubeIsTheBuiltInCube) {
    UsePicture(1, 1, {Red});

    voxelizer.GenerateVoxelInstant();

    const Veltra::SceneObject& cube = *Cubes().at(0);
    EXPECT_EQ(cube.GetComponent<Veltra::MeshFilter>()->SharedMesh(), Veltra::Primitives::Cube());
}

TEST_F(VoxelizerTest, WithATemplateEachCubeIsACopyOfIt) {
    // Counts the runs of the template's function, which fills a fresh object each time it is
    // called.
    int made = 0;
    GetEngine().GetTemplates().Register("Brick", [&made](Veltra::SceneObject& root) {
        ++made;
        root.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
        root.AddComponent<Veltra::MeshRenderer>();
    });
    voxelizer.objReference = "Brick";
    UsePicture(2, 1, {Red, Blue});

    voxelizer.GenerateVoxelInstant();

    // Two pixels, two runs: the template is built anew for each cube.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(Cubes().at(1)->Name(), "Brick");
    // The pixel's colour reaches the renderer the template itself added.
    EXPECT_EQ(MaterialOf(*Cubes().at(1))->Color().ToColor32(), Blue);
}

TEST_F(VoxelizerTest, AMissingTemplateIsSaidOnceAndBuiltInCubesStandIn) {
    // No template is registered under this name.
    voxelizer.objReference = "Gone";
    UsePicture(3, 1, {Red, Red, Red});

    voxelizer.GenerateVoxelInstant();

    EXPECT_EQ(Cubes().size(), 3u);
    // Three cubes but one line, so the warning belongs to the build and not to each cube.
    EXPECT_EQ(log.Size(), 1u) << log;
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Voxelizer on 'Generator': the cube template 'Gone' does not exist; "
                             "built-in cubes are built instead."))
        << log;
}

TEST_F(VoxelizerTest, WithoutAPictureNothingIsBuilt) {
    voxelizer.GenerateVoxelInstant();

    EXPECT_TRUE(Cubes().empty());
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Voxelizer on 'Generator': there is no image to build from; nothing is built."))
        << log;
}

// ---------------------------------------------------------------- exclusions

struct ExclusionCase {
    const char* name;
    Color32 pixel;
    // The defaults switch off every rule, so a row names only what it changes. Designated
    // initialisers must follow the order of these members.
    bool excludeAlpha = false;
    int alphaThreshold = 20;
    bool excludeBlack = false;
    bool excludeWhite = false;
    std::vector<Veltra::Color> excludeColors = {};
    // Whether the pixel is expected to become a cube.
    bool built = true;
};

// Takes the parameter through WithParamInterface because the fixture already brings the test base
// class; TestWithParam would bring a second one.
class VoxelizerExclusionTest : public VoxelizerFixture, public ::testing::WithParamInterface<ExclusionCase> {};

TEST_P(VoxelizerExclusionTest, APixelBecomesACubeUnlessARuleSkipsIt) {
    const ExclusionCase& rule = GetParam();
    UsePicture(1, 1, {rule.pixel});
    voxelizer.excludeAlpha = rule.excludeAlpha;
    voxelizer.alphaThreshold = rule.alphaThreshold;
    voxelizer.excludeBlack = rule.excludeBlack;
    voxelizer.excludeWhite = rule.excludeWhite;
    voxelizer.excludeColors = rule.excludeColors;

    voxelizer.GenerateVoxelInstant();

    // The child and the matrix entry are checked together, since a skipped pixel must leave
    // neither.
    EXPECT_EQ(Cubes().size(), rule.built ? 1u : 0u);
    EXPECT_EQ(MatrixEntries(), rule.built ? 1u : 0u);
}

// Alpha is skipped below the threshold, so 19 goes and 20 stays at the default of 20. A threshold
// of 0 still skips alpha 0 but keeps alpha 1, and with the rule off even alpha 5 under a threshold
// of 200 is built. Black and white are skipped only when fully opaque, so alphas 128 and 254
// escape. Listed colours ignore alpha, so 77 matches an entry at 255, but one step in a channel,
// 31 against 30, is enough to differ.
INSTANTIATE_TEST_SUITE_P(
    Rules, VoxelizerExclusionTest,
    ::testing::Values(
        ExclusionCase{.name = "NoRulesKeepAClearPixel", .pixel = Clear},
        ExclusionCase{.name = "AlphaBelowThreshold", .pixel = {9, 9, 9, 19}, .excludeAlpha = true, .built = false},
        ExclusionCase{.name = "AlphaAtThreshold", .pixel = {9, 9, 9, 20}, .excludeAlpha = true},
        ExclusionCase{.name = "ClearWithThresholdZero",
                      .pixel = {9, 9, 9, 0},
                      .excludeAlpha = true,
                      .alphaThreshold = 0,
                      .built = false},
        ExclusionCase{
            .name = "FaintWithThresholdZero", .pixel = {9, 9, 9, 1}, .excludeAlpha = true, .alphaThreshold = 0},
        ExclusionCase{.name = "FaintWithoutTheAlphaRule", .pixel = {9, 9, 9, 5}, .alphaThreshold = 200},
        ExclusionCase{.name = "OpaqueBlack", .pixel = {0, 0, 0, 255}, .excludeBlack = true, .built = false},
        ExclusionCase{.name = "HalfClearBlackIsNotBlack", .pixel = {0, 0, 0, 128}, .excludeBlack = true},
        ExclusionCase{.name = "NearlyBlack", .pixel = {1, 0, 0, 255}, .excludeBlack = true},
        ExclusionCase{.name = "BlackWithoutTheRule", .pixel = {0, 0, 0, 255}, .excludeWhite = true},
        ExclusionCase{.name = "OpaqueWhite", .pixel = {255, 255, 255, 255}, .excludeWhite = true, .built = false},
        ExclusionCase{.name = "HalfClearWhiteIsNotWhite", .pixel = {255, 255, 255, 254}, .excludeWhite = true},
        ExclusionCase{.name = "ListedColour",
                      .pixel = {10, 20, 30, 255},
                      .excludeColors = {Veltra::Color::FromColor32({10, 20, 30, 255})},
                      .built = false},
        ExclusionCase{.name = "ListedColourWhateverItsAlpha",
                      .pixel = {10, 20, 30, 77},
                      .excludeColors = {Veltra::Color::FromColor32({10, 20, 30, 255})},
                      .built = false},
        ExclusionCase{.name = "ColourOneStepAway",
                      .pixel = {10, 20, 31, 255},
                      .excludeColors = {Veltra::Color::FromColor32({10, 20, 30, 255})}},
        ExclusionCase{.name = "SecondListedColour",
                      .pixel = Green,
                      .excludeColors = {Veltra::Color::Red(), Veltra::Color::Green()},
                      .built = false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(VoxelizerSimilarFloat, ChannelsOfBytesAreSimilarOnlyWhenTheirBytesAreEqual) {
    for (int a = 0; a < 256; ++a) {
        const float first = static_cast<float>(a) / 255.0f;
        EXPECT_TRUE(Voxelizer::similarFloat(first, static_cast<float>(a) / 255.0f));
        // 255 is the largest byte and has no next one to compare with.
        if (a < 255) {
            EXPECT_FALSE(Voxelizer::similarFloat(first, static_cast<float>(a + 1) / 255.0f)) << a;
        }
    }
    // The tolerance lies between 0.000009 and 0.00002. Neighbouring bytes are 1/255 apart, about
    // 0.0039, so a tolerance this small cannot join two of them.
    EXPECT_TRUE(Voxelizer::similarFloat(0.5f, 0.500009f));
    EXPECT_FALSE(Voxelizer::similarFloat(0.5f, 0.50002f));
}

// ---------------------------------------------------------------- materials

TEST_F(VoxelizerTest, CubesOfOneColourShareAMaterialAndAnotherColourGetsItsOwn) {
    UsePicture(3, 1, {Red, Blue, Red});

    voxelizer.GenerateVoxelInstant();

    const auto cubes = Cubes();
    // Shared pointers are compared, so this asks for the same material object, not one that looks
    // the same. The blue cube in between shows that sharing does not depend on neighbours.
    EXPECT_EQ(MaterialOf(*cubes[0]), MaterialOf(*cubes[2]));
    EXPECT_NE(MaterialOf(*cubes[0]), MaterialOf(*cubes[1]));
    EXPECT_EQ(MaterialOf(*cubes[0])->Color().ToColor32(), Red);
    EXPECT_EQ(MaterialOf(*cubes[1])->Color().ToColor32(), Blue);
}

TEST_F(VoxelizerTest, TheSameColourAtAnotherAlphaSharesTheFirstCubesMaterial) {
    // Column 0 is built first, so the fainter red makes the material and the opaque red finds it
    // already there.
    UsePicture(2, 1, {Color32{255, 0, 0, 128}, Red});

    voxelizer.GenerateVoxelInstant();

    const auto cubes = Cubes();
    EXPECT_EQ(MaterialOf(*cubes[0]), MaterialOf(*cubes[1]));
    EXPECT_EQ(MaterialOf(*cubes[1])->Color().ToColor32(), (Color32{255, 0, 0, 128})) << "the first pixel's alpha";
}

TEST_F(VoxelizerTest, EachNewMaterialIsACopyOfTheReferenceInThePixelsColour) {
    // Name, render mode and shader are all set apart, so each one shows whether it was carried
    // over to the copy.
    voxelizer.materialReference =
        std::make_shared<Veltra::Material>("Glossy", Veltra::Color::White(), Veltra::RenderMode::Transparent);
    voxelizer.materialReference->SetShader("Shiny");
    UsePicture(1, 1, {Green});

    voxelizer.GenerateVoxelInstant();

    const auto material = MaterialOf(*Cubes().at(0));
    // A separate object: colouring the reference itself would recolour everything else that uses
    // it.
    EXPECT_NE(material, voxelizer.materialReference);
    EXPECT_EQ(material->Name(), "Glossy");
    EXPECT_EQ(material->Shader(), "Shiny");
    EXPECT_TRUE(material->IsTransparent());
    EXPECT_EQ(material->Color().ToColor32(), Green);
    EXPECT_EQ(voxelizer.materialReference->Color(), Veltra::Color::White()) << "the reference is left alone";
}

TEST_F(VoxelizerTest, AChildOfTheGeneratorLendsItsMaterialToPixelsOfItsColour) {
    Veltra::SceneObject& prop = GetWorld().CreateObject("Prop", &generator);
    // Alpha 40 against the opaque blue pixel: the match looks at red, green and blue only.
    auto painted = std::make_shared<Veltra::Material>("Painted", Veltra::Color::FromColor32({0, 0, 255, 40}));
    prop.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(painted);
    UsePicture(1, 1, {Blue});
    voxelizer.useProceduralGeneration = true;
    // An empty mesh counts as no wall, and the one-column-per-frame build keeps the children it finds.
    generator.AddComponent<Veltra::MeshFilter>();

    Step(3);

    // The prop is still the first child, which puts the new cube at index 1.
    ASSERT_EQ(Cubes().size(), 2u);
    EXPECT_EQ(MaterialOf(*Cubes()[1]), painted);
}

// ---------------------------------------------------------------- on start, and again

TEST_F(VoxelizerTest, StartedWithoutAWallItBuildsOneColumnPerFrame) {
    // Four columns of two cubes, 8 in all.
    UsePicture(4, 2, std::vector<Color32>(8, Red));
    voxelizer.useProceduralGeneration = true;

    std::vector<std::size_t> counts;
    // Two columns stand after the first frame (2 + 2 cubes), then one more per frame gives 6 and
    // 8. The last two frames show that the build stops once the columns run out.
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        counts.push_back(Cubes().size());
    }

    // The first column at start, and one more at each routine point from then on, the
    // first of which comes later in the start's own frame.
    EXPECT_THAT(counts, ::testing::ElementsAre(4u, 6u, 8u, 8u, 8u));
    EXPECT_EQ(MatrixEntries(), 8u);
}

TEST_F(VoxelizerTest, StartedWithoutAWallItBuildsAllAtOnceByDefault) {
    UsePicture(3, 2, {Red, Red, Red, Red, Red, Red});

    Step();

    // One frame is enough for all 3 x 2 cubes, where the build per frame would still be short of a
    // column.
    EXPECT_EQ(Cubes().size(), 6u);
}

TEST_F(VoxelizerTest, StartedWithAWallItBuildsNothing) {
    UsePicture(2, 1, {Red, Red});
    // Built before the first Step, so the generator already has its cubes when the voxelizer
    // starts.
    voxelizer.GenerateVoxelInstant();
    const auto before = Cubes();

    Step(3);

    // The pointers are compared, so the very same cubes must remain, not just two of them.
    EXPECT_EQ(Cubes(), before);
}

TEST_F(VoxelizerTest, ColourExclusionsAreForAuthoredBuildsOnly) {
    UsePicture(2, 1, {Red, Blue});
    // Would skip the first pixel if it were still set when the build runs.
    voxelizer.excludeColors = {Veltra::Color::Red()};

    Step();

    // Starting empties the list itself, so a colour to exclude in play has to be set after the
    // first frame.
    EXPECT_TRUE(voxelizer.excludeColors.empty());
    EXPECT_EQ(Cubes().size(), 2u) << "the build on start sees no exclusions";
}

TEST_F(VoxelizerTest, AnEmptyMeshOnTheGeneratorCountsAsNoWall) {
    UsePicture(2, 1, {Red, Red});
    voxelizer.GenerateVoxelInstant();
    // A mesh without content outweighs the cubes already there: the voxelizer takes the wall as
    // missing and builds it again.
    generator.AddComponent<Veltra::MeshFilter>().SetSharedMesh(std::make_shared<Veltra::Mesh>());

    Step();  // the old cubes go at the end of the frame, the new ones stay
    Step();

    // Two and not four: the earlier cubes are gone and only the rebuilt ones remain.
    EXPECT_EQ(Cubes().size(), 2u);
    // The rebuild has also replaced the matrix entries, which would otherwise still refer to the
    // destroyed cubes.
    EXPECT_EQ(voxelizer.CubesMatrix().Get(0).Get(0).Get(), Cubes()[0]);
}

TEST_F(VoxelizerTest, ABuildBeforeStartReplacesTheEarlierOneAtOnce) {
    UsePicture(2, 1, {Red, Red});
    voxelizer.GenerateVoxelInstant();
    UsePicture(1, 1, {Blue});

    // Nothing has been stepped yet, so the two earlier cubes are removed within this call and one
    // child is left right after it.
    voxelizer.GenerateVoxelInstant();

    EXPECT_EQ(Cubes().size(), 1u);
    EXPECT_EQ(MaterialOf(*Cubes()[0])->Color().ToColor32(), Blue);
    EXPECT_EQ(MatrixEntries(), 2u) << "the instant build overwrites entries and never clears them";
    // The entry of the first picture's second pixel outlives its cube. Code that reads the matrix
    // has to ask IsAlive before using an entry.
    EXPECT_FALSE(voxelizer.CubesMatrix().Get(1).Get(0).IsAlive());
}

TEST_F(VoxelizerTest, InPlayRemovalWaitsForTheEndOfTheFrame) {
    UsePicture(2, 1, {Red, Red});
    // The first Step starts play, which is what changes removal from immediate to delayed.
    Step();
    ASSERT_EQ(Cubes().size(), 2u);

    voxelizer.DestroyVoxel();
    // Until the frame ends the cubes are still children, so code that counts them right after
    // DestroyVoxel sees the old wall.
    EXPECT_EQ(Cubes().size(), 2u);
    Step();

    EXPECT_TRUE(Cubes().empty());
}

TEST_F(VoxelizerTest, DestroyAllRemovesTheChildrenAndTheGeneratorsOwnRenderer) {
    UsePicture(2, 1, {Red, Red});
    Step();
    generator.AddComponent<Veltra::MeshFilter>();
    generator.AddComponent<Veltra::MeshRenderer>();

    // No Step follows: even in play DestroyAll takes the children and both components away within
    // the call, where DestroyVoxel would wait.
    voxelizer.DestroyAll();

    EXPECT_TRUE(Cubes().empty());
    EXPECT_EQ(generator.GetComponent<Veltra::MeshFilter>(), nullptr);
    EXPECT_EQ(generator.GetComponent<Veltra::MeshRenderer>(), nullptr);
}

// Crosses both ways of building on start with gravity on and off, since each way has to give the
// cubes their bodies.
struct BodyCase {
    const char* name;
    bool procedural;
    bool useGravity;
};

class VoxelizerBodyTest : public VoxelizerFixture, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(VoxelizerBodyTest, EveryCubeGetsABodyWithTheChosenGravity) {
    UsePicture(2, 1, {Red, Red});
    voxelizer.addRigidBody = true;
    voxelizer.useGravity = GetParam().useGravity;
    voxelizer.useProceduralGeneration = GetParam().procedural;

    // More frames than the two columns need, so the build per frame is complete before the cubes
    // are looked at.
    Step(4);

    ASSERT_EQ(Cubes().size(), 2u);
    for (const Veltra::SceneObject* cube : Cubes()) {
        const auto bodies = cube->GetComponents<Veltra::Rigidbody>();
        // Exactly one body per cube; a second one would mean the build added it twice.
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies.front()->UseGravity(), GetParam().useGravity);
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, VoxelizerBodyTest,
                         ::testing::Values(BodyCase{"InstantWithGravity", false, true},
                                           BodyCase{"InstantWithout", false, false},
                                           BodyCase{"PerFrameWithGravity", true, true},
                                           BodyCase{"PerFrameWithout", true, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---------------------------------------------------------------- merging

TEST_F(VoxelizerTest, ASingleObjectIsOneMeshWithASubMeshPerMaterialAndNoChildren) {
    // Three colours over five cubes.
    UsePicture(5, 1, {Red, Green, Red, Blue, Green});
    // Makes GenerateVoxel merge the cubes into the generator's own mesh after building them.
    voxelizer.singleObject = true;

    voxelizer.GenerateVoxel();

    EXPECT_EQ(generator.ChildCount(), 0u);
    const auto* filter = generator.GetComponent<Veltra::MeshFilter>();
    const auto* renderer = generator.GetComponent<Veltra::MeshRenderer>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(renderer, nullptr);
    // The mesh and the list of materials run in parallel: sub-mesh i is drawn with material i, so
    // both must have the same length and order.
    const Veltra::Mesh& mesh = *filter->SharedMesh();
    ASSERT_EQ(mesh.SubMeshCount(), 3u);
    ASSERT_EQ(renderer->SharedMaterials().size(), 3u);
    std::vector<Color32> colors;
    for (const auto& material : renderer->SharedMaterials()) colors.push_back(material->Color().ToColor32());
    EXPECT_THAT(colors, ::testing::ElementsAre(Red, Green, Blue)) << "materials in the order first met";
    // A cube has 6 faces of 2 triangles, 36 indices. Red and green occur twice each and blue once,
    // which gives 72, 72 and 36.
    EXPECT_EQ(mesh.GetIndices(0).size(), 2u * 36u);
    EXPECT_EQ(mesh.GetIndices(1).size(), 2u * 36u);
    EXPECT_EQ(mesh.GetIndices(2).size(), 1u * 36u);
    // Each cube keeps its own 24 vertices, 4 per face, so five give 120; touching cubes share
    // none.
    EXPECT_EQ(mesh.VertexCount(), 5u * 24u);
    EXPECT_FLOAT_EQ(mesh.Bounds().size.x, 5.0f) << "each cube where it stood";
    EXPECT_TRUE(log.Empty()) << log;
}

TEST_F(VoxelizerTest, AMergeInPlayLeavesTheMeshAndLetsTheCubesGoAtTheEndOfTheFrame) {
    UsePicture(2, 1, {Red, Blue});
    // Play starts here with singleObject still off, so two separate cubes stand before the merge.
    Step();
    voxelizer.singleObject = true;

    voxelizer.GenerateVoxel();
    // Runs the end of the frame, when the merged cubes are removed. The check after it also shows
    // that their removal does not take the generator's new mesh along.
    Step();

    EXPECT_EQ(generator.ChildCount(), 0u);
    ASSERT_NE(generator.GetComponent<Veltra::MeshFilter>(), nullptr);
    EXPECT_EQ(generator.GetComponent<Veltra::MeshFilter>()->SharedMesh()->SubMeshCount(), 2u);
}

TEST_F(VoxelizerTest, AMergedWallStaysMergedWhenPlayStarts) {
    UsePicture(3, 1, {Red, Blue, Red});
    voxelizer.singleObject = true;
    voxelizer.GenerateVoxel();
    // Kept to compare with later: a mesh rebuilt with the same content would be another object.
    const std::shared_ptr<Veltra::Mesh> merged = generator.GetComponent<Veltra::MeshFilter>()->SharedMesh();

    // The generator has no children at this point, so it is the mesh with content that marks the
    // wall as built.
    Step(3);

    EXPECT_EQ(generator.ChildCount(), 0u) << "no cubes are built over the merged mesh";
    EXPECT_EQ(generator.GetComponent<Veltra::MeshFilter>()->SharedMesh(), merged);
}

// Destroying a wall's cubes keeps the order and the lifecycle calls of what stays.
class DestroyedChildLog final : public Veltra::Component {
public:
    // Must be set right after the component is added, since OnDestroy uses it unchecked, and the
    // list must outlive the object.
    std::vector<std::string>* destroyed = nullptr;
    void OnDestroy() override { destroyed->push_back(GetSceneObject().Name()); }
};

TEST_F(VoxelizerTest, RemovingEveryCubeAtOnceCallsEachInOrder) {
    std::vector<std::string> destroyed;
    for (int i = 0; i < 5; ++i)
        GetWorld().CreateObject("Cube" + std::to_string(i), &generator).AddComponent<DestroyedChildLog>().destroyed =
            &destroyed;

    // Called before any Step, so the children go at once and the log can be read straight
    // afterwards.
    voxelizer.DestroyVoxel();

    EXPECT_EQ(generator.ChildCount(), 0u);
    // The names come in the order of creation. Removal that ran from the back or skipped a child
    // while the list shrank would show here.
    EXPECT_THAT(destroyed, ::testing::ElementsAre("Cube0", "Cube1", "Cube2", "Cube3", "Cube4"));
}

// ---------------------------------------------------------------- pictures too large to build

struct SizeCase {
    const char* name;
    int width;
    int height;
    // Clear pixels in the rightmost column, skipped when excludeAlpha is on.
    bool clearLastColumn;
    bool excludeAlpha;
    // Whether RefuseTooLarge is expected to return a reason.
    bool refused;
};

class VoxelRulesSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(VoxelRulesSizeTest, OnlyPicturesOfMoreCubesThanTheLimitAreRefused) {
    const SizeCase& c = GetParam();
    // Both sides are widened before they are multiplied, so the product is not computed in int.
    std::vector<Color32> pixels(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height), Red);
    // Pixels lie row by row, so the last one of a row is at row * width + width - 1: with width
    // 1025 that is 1024 for row 0 and 2049 for row 1.
    if (c.clearLastColumn)
        for (int row = 0; row < c.height; ++row) pixels[static_cast<std::size_t>(row) * c.width + c.width - 1] = Clear;
    const Veltra::Texture2D image = Veltra::Texture2D::FromPixels(c.width, c.height, std::move(pixels));
    VoxelRules rules;
    rules.excludeAlpha = c.excludeAlpha;

    // An empty result means that the picture may be built.
    EXPECT_EQ(rules.RefuseTooLarge(image).has_value(), c.refused);
}

// 1024 x 1024 is 1048576 cubes, exactly the limit and still allowed; one more column makes
// 1049600. The limit applies to cubes and not to pixels: skipping the 1024 clear pixels of the
// extra column brings the count back to the limit, while the same picture with the alpha rule off
// is refused.
INSTANTIATE_TEST_SUITE_P(Pictures, VoxelRulesSizeTest,
                         ::testing::Values(SizeCase{"AtTheLimit", 1024, 1024, false, false, false},
                                           SizeCase{"OneColumnPast", 1025, 1024, false, false, true},
                                           SizeCase{"PastButTheExtraColumnIsSkipped", 1025, 1024, true, true, false},
                                           SizeCase{"PastWithClearPixelsKept", 1025, 1024, true, false, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(VoxelizerTest, APictureOfTooManyCubesIsRefusedAndTheWallThereStays) {
    UsePicture(2, 1, {Red, Blue});
    voxelizer.GenerateVoxelInstant();
    // Kept to show that the refused build changes nothing.
    const auto before = Cubes();
    UsePicture(1025, 1024, std::vector<Color32>(std::size_t{1025} * 1024, Green));

    voxelizer.GenerateVoxelInstant();

    // Before play a build removes the old cubes at once, so their survival shows that the size is
    // checked before anything is destroyed.
    EXPECT_EQ(Cubes(), before);
    EXPECT_THAT(log.Messages(LogType::Error),
                ::testing::ElementsAre(::testing::HasSubstr("would make 1049600 cubes, more than the 1048576")));
}

// Uses the same fixture under a name of its own, so these tests are grouped by the component they
// exercise.
class SaveTemplatesTest : public VoxelizerFixture {};

TEST_F(SaveTemplatesTest, AMeshThatCannotBeMatchedToItsMaterialsIsSkippedWithAnError) {
    UsePicture(2, 1, {Red, Blue});
    voxelizer.GenerateVoxelInstant();
    // A child without a renderer, and one whose mesh has two sub-meshes for one material.
    GetWorld()
        .CreateObject("Bare", &generator)
        .AddComponent<Veltra::MeshFilter>()
        .SetSharedMesh(Veltra::Primitives::Cube());
    Veltra::SceneObject& odd = GetWorld().CreateObject("Odd", &generator);
    // A copy, because the built-in cube is shared and adding a sub-mesh to it would change it for
    // its other users.
    auto twoParts = std::make_shared<Veltra::Mesh>(*Veltra::Primitives::Cube());
    twoParts->SetSubMeshCount(2);
    odd.AddComponent<Veltra::MeshFilter>().SetSharedMesh(twoParts);
    // One material against two sub-meshes is the mismatch the second error reports.
    odd.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(std::make_shared<Veltra::Material>());

    generator.AddComponent<SaveTemplates>().Combine();

    // One error for each faulty child: "Bare" has no renderer and "Odd" has the wrong number of
    // materials.
    EXPECT_EQ(log.Count(LogType::Error, "MeshFilter does not have a coresponding MeshRenderer."), 1u) << log;
    EXPECT_EQ(log.Count(LogType::Error,
                        "Mismatch between material count and submesh count. Is this the correct MeshRenderer?"),
              1u)
        << log;
    const Veltra::Mesh& merged = *generator.GetComponent<Veltra::MeshFilter>()->SharedMesh();
    // One sub-mesh each for red and blue; neither faulty child adds one.
    EXPECT_EQ(merged.SubMeshCount(), 2u) << "the two cubes still merge";
    // Only the two good cubes contribute, 2 x 24 = 48 vertices.
    EXPECT_EQ(merged.VertexCount(), 2u * 24u);
}

TEST_F(SaveTemplatesTest, PartsArePlacedRelativeToTheMergingObject) {
    // Moved far off the origin, so positions taken in world space would end up about 100 away from
    // the expected centre.
    generator.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    UsePicture(1, 1, {Red});
    voxelizer.GenerateVoxelInstant();

    generator.AddComponent<SaveTemplates>().Combine();

    const Veltra::Bounds& bounds = generator.GetComponent<Veltra::MeshFilter>()->SharedMesh()->Bounds();
    // A picture one pixel wide puts its cube at 0 - 1/2 = -0.5 from the generator, or 99.5 in the
    // world.
    EXPECT_FLOAT_EQ(bounds.center.x, -0.5f) << "in the generator's own space, as the cube stood";
}

TEST_F(SaveTemplatesTest, SavingAsTemplatesDoesNothingInTheGame) {
    UsePicture(1, 1, {Red});
    voxelizer.GenerateVoxelInstant();

    // Saved once with a cube in place and once after DestroyVoxel has emptied the generator; both
    // calls must stay silent.
    voxelizer.SaveVoxel();
    voxelizer.DestroyVoxel();
    voxelizer.SaveVoxel();

    // Saving leaves a SaveTemplates component on the generator even though nothing is written to
    // the log.
    EXPECT_NE(generator.GetComponent<SaveTemplates>(), nullptr);
    EXPECT_TRUE(log.Empty()) << log;
}

}  // namespace
}  // namespace Ferrox::Testing
