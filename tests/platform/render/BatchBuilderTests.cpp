// Renderers to instanced batches, as the renderer draws them: grouping, the
// instance data, transparent items after opaque ones and back to front.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/math/MathMatchers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/gl/BatchBuilder.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class BatchBuilderTest : public Testing::EngineFixture {
protected:
    MeshRenderer& AddRenderer(const std::shared_ptr<Mesh>& mesh, std::vector<std::shared_ptr<Material>> materials,
                              Vector3 position) {
        SceneObject& object = MainScene().CreateObject("Item");
        object.GetTransform().SetPosition(position);
        object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterials(std::move(materials));
        return renderer;
    }

    // From the scene, with the camera at the origin looking along +Z.
    void Build() {
        BatchBuilder::Collect(GetWorld(), renderers, particles);
        builder.Build(renderers, particles, Primitives::Cube(), Vector3::Zero(), Vector3::Forward());
    }

    const InstanceData& InstanceOf(const RenderBatch& batch, std::size_t index) const {
        return builder.Instances()[batch.firstInstance + index];
    }

    static std::shared_ptr<Material> Opaque(Color color) { return std::make_shared<Material>("Opaque", color); }
    static std::shared_ptr<Material> Transparent(Color color) {
        return std::make_shared<Material>("Transparent", color, RenderMode::Transparent);
    }

    BatchBuilder builder;
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleSystem*> particles;
};

TEST_F(BatchBuilderTest, AThousandCubesWithTwoMaterialsAreOneBatch) {
    const auto red = Opaque(Color::Red());
    const auto blue = Opaque(Color::Blue());
    for (int i = 0; i < 1000; ++i)
        AddRenderer(Primitives::Cube(), {i % 2 ? blue : red}, {float(i % 40), float(i / 40), 10});
    Build();
    ASSERT_EQ(builder.Batches().size(), 1u);
    const RenderBatch& batch = builder.Batches()[0];
    EXPECT_EQ(batch.instanceCount, 1000u);
    EXPECT_FALSE(batch.transparent);
    EXPECT_EQ(builder.TriangleCount(), 12000u);
    // Each instance carries its material's colour and its own place.
    EXPECT_EQ(InstanceOf(batch, 0).color, Color::Red());
    EXPECT_EQ(InstanceOf(batch, 1).color, Color::Blue());
    EXPECT_THAT(InstanceOf(batch, 41).model.MultiplyPoint3x4(Vector3::Zero()),
                Testing::IsNearVector(Vector3{1, 1, 10}, 1e-5f));
}

TEST_F(BatchBuilderTest, ATransparentMaterialSplitsItsCubesIntoABatchDrawnLast) {
    const auto solid = Opaque(Color::Red());
    const auto glass = Transparent(Color::White().WithAlpha(0.5f));
    for (int i = 0; i < 1000; ++i) AddRenderer(Primitives::Cube(), {i < 600 ? solid : glass}, {0, 0, float(i)});
    Build();
    EXPECT_THAT(builder.Batches(),
                ElementsAre(AllOf(Field(&RenderBatch::transparent, false), Field(&RenderBatch::instanceCount, 600u)),
                            AllOf(Field(&RenderBatch::transparent, true), Field(&RenderBatch::instanceCount, 400u))));
    const RenderBatch& last = builder.Batches()[1];
    for (std::size_t i = 1; i < last.instanceCount; ++i)
        ASSERT_GT(InstanceOf(last, i - 1).model.m[14], InstanceOf(last, i).model.m[14]) << "back to front";
}

TEST_F(BatchBuilderTest, TransparentItemsOfDifferentMeshesInterleaveByDepth) {
    const auto other = Primitives::NewCube();
    const auto glass = Transparent(Color::White().WithAlpha(0.5f));
    AddRenderer(Primitives::Cube(), {glass}, {0, 0, 5});
    AddRenderer(other, {glass}, {0, 0, 30});
    AddRenderer(Primitives::Cube(), {glass}, {0, 0, 20});
    AddRenderer(Primitives::Cube(), {glass}, {0, 0, 10});
    AddRenderer(Primitives::Cube(), {Opaque(Color::Green())}, {0, 0, 1});
    Build();
    std::vector<std::pair<const Mesh*, std::size_t>> order;
    for (const RenderBatch& batch : builder.Batches()) order.emplace_back(batch.mesh.get(), batch.instanceCount);
    const Mesh* cube = Primitives::Cube().get();
    // The opaque cube first, then depth 30 (other), then 20 and 10 and 5 (cubes, one batch).
    EXPECT_THAT(order, ElementsAre(std::pair{cube, 1u}, std::pair{static_cast<const Mesh*>(other.get()), 1u},
                                   std::pair{cube, 3u}));
    EXPECT_FLOAT_EQ(InstanceOf(builder.Batches()[2], 0).model.m[14], 20.0f);
    EXPECT_FLOAT_EQ(InstanceOf(builder.Batches()[2], 2).model.m[14], 5.0f);
}

TEST_F(BatchBuilderTest, SubMeshKIsDrawnWithMaterialK) {
    auto twoParts = std::make_shared<Mesh>(*Primitives::Cube());
    const std::vector<std::uint32_t> all = twoParts->GetIndices(0);
    twoParts->SetSubMeshCount(2);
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
    glowing->SetShader("Unlit");
    AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 3});
    AddRenderer(Primitives::Cube(), {glowing}, {0, 0, 4});
    Build();
    EXPECT_THAT(builder.Batches(),
                ElementsAre(Field(&RenderBatch::shader, "Lit"), Field(&RenderBatch::shader, "Unlit")));
}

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

TEST_F(BatchBuilderTest, ParticlesAreSmallCubesOfTheirColourNow) {
    SceneObject& sparks = MainScene().CreateObject("Sparks");
    sparks.GetTransform().SetPosition({0, 0, 8});
    auto& system = sparks.AddComponent<ParticleSystem>();
    ParticleSystem::Settings settings;
    settings.burstCount = 5;
    settings.startSize = {0.2f, 0.2f};
    settings.startColor = Color::Yellow();
    settings.endColor = Color::Red();
    system.SetSettings(settings);
    system.Play();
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
    Build();
    ASSERT_EQ(builder.Batches().size(), 1u);
    EXPECT_EQ(builder.Batches()[0].instanceCount, 1u);
}

TEST_F(BatchBuilderTest, CollectFindsWhatTheWorldFindsInTheSameOrder) {
    SceneObject& root = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 1}).GetSceneObject();
    SceneObject& child = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 2}).GetSceneObject();
    child.SetParent(&root);
    SceneObject& hidden = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 3}).GetSceneObject();
    AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 4}).GetSceneObject().SetParent(&hidden);
    hidden.SetActive(false);
    MainScene().CreateObject("Sparks").AddComponent<ParticleSystem>();
    BatchBuilder::Collect(GetWorld(), renderers, particles);
    EXPECT_EQ(renderers, GetWorld().FindObjectsOfType<MeshRenderer>());
    EXPECT_EQ(renderers.size(), 2u);
    EXPECT_EQ(particles, GetWorld().FindObjectsOfType<ParticleSystem>());
}

// The builder keeps last frame's matrices; anything that moves a transform must show.
TEST_F(BatchBuilderTest, MovingARendererOrItsParentMovesItsInstance) {
    SceneObject& parent = MainScene().CreateObject("Parent");
    SceneObject& cube = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {1, 0, 0}).GetSceneObject();
    cube.SetParent(&parent);
    Build();
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 1.0f);
    cube.GetTransform().SetLocalPosition({2, 0, 0});
    Build();
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 2.0f);
    parent.GetTransform().SetPosition({10, 0, 0});
    Build();
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 12.0f);
    SceneObject& other = MainScene().CreateObject("Other");
    other.GetTransform().SetPosition({100, 0, 0});
    cube.SetParent(&other, false);
    Build();
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 102.0f);
}

TEST_F(BatchBuilderTest, ARendererDestroyedAndReplacedInItsPlaceDrawsTheNewOne) {
    SceneObject& first = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {1, 0, 0}).GetSceneObject();
    Build();
    GetWorld().Destroy(first);
    Step();
    AddRenderer(Primitives::Cube(), {Opaque(Color::Blue())}, {5, 0, 0});
    Build();
    ASSERT_EQ(builder.Instances().size(), 1u);
    EXPECT_FLOAT_EQ(builder.Instances()[0].model.m[12], 5.0f);
    EXPECT_EQ(builder.Instances()[0].color, Color::Blue());
}

TEST_F(BatchBuilderTest, ASwappedMeshOrMaterialShowsInTheNextBuild) {
    MeshRenderer& renderer = AddRenderer(Primitives::Cube(), {Opaque(Color::Red())}, {0, 0, 1});
    Build();
    const auto other = Primitives::NewCube();
    renderer.GetComponent<MeshFilter>()->SetSharedMesh(other);
    renderer.SetSharedMaterial(Opaque(Color::Green()));
    Build();
    ASSERT_EQ(builder.Batches().size(), 1u);
    EXPECT_EQ(builder.Batches()[0].mesh.get(), other.get());
    EXPECT_EQ(builder.Instances()[0].color, Color::Green());
}

}  // namespace
}  // namespace Veltra
