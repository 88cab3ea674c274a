/*
 * Merges the meshes below an object in two passes: first all parts that share a material become
 * one mesh, then those meshes become the sub-meshes of the final one. The material list is filled
 * in the same loop as the sub-meshes, which keeps index n of one matched to index n of the other.
 */
#include "tools/SaveTemplates.h"

#include <memory>
#include <vector>

#include "platform/render/CombineInstance.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Log.h"

namespace Ferrox {

namespace {

struct MaterialParts {
    std::shared_ptr<Veltra::Material> material;
    std::vector<Veltra::CombineInstance> parts;
};

// Finds the group by material identity, or appends a new one, so groups stay in the order of first
// use. The reference points into the vector and is good only until the next append, so use it at
// once and do not store it.
MaterialParts& PartsOf(std::vector<MaterialParts>& byMaterial, const std::shared_ptr<Veltra::Material>& material) {
    for (MaterialParts& entry : byMaterial)
        if (entry.material == material) return entry;
    byMaterial.push_back({material, {}});
    return byMaterial.back();
}

}  // namespace

void SaveTemplates::Combine() {
    Veltra::SceneObject& object = GetSceneObject();
    const Veltra::Matrix4x4 worldToLocal = GetTransform().WorldToLocalMatrix();

    std::vector<MaterialParts> byMaterial;
    // The search includes this object's own filter. A caller that merges again must remove the
    // earlier merged mesh first, or it goes in as one more part.
    for (Veltra::MeshFilter* filter : object.GetComponentsInChildren<Veltra::MeshFilter>()) {
        const auto* renderer = filter->GetComponent<Veltra::MeshRenderer>();
        if (!renderer) {
            Veltra::Log::Error("MeshFilter does not have a coresponding MeshRenderer.");
            continue;
        }
        const std::shared_ptr<Veltra::Mesh>& mesh = filter->SharedMesh();
        // A filter without a mesh counts as having 0 sub-meshes, so it passes quietly if its
        // renderer has no materials and is an error otherwise.
        const std::size_t subMeshCount = mesh ? mesh->SubMeshCount() : 0;
        if (subMeshCount != renderer->SharedMaterials().size()) {
            Veltra::Log::Error("Mismatch between material count and submesh count. Is this the correct MeshRenderer?");
            continue;
        }
        // Takes vertices from the child's space through the world into this object's space. With
        // no rotation or scale, an object at x 10 and a child at world x 12 give an offset of 2.
        const Veltra::Matrix4x4 transform = worldToLocal * filter->GetTransform().LocalToWorldMatrix();
        for (std::size_t k = 0; k < subMeshCount; ++k)
            PartsOf(byMaterial, renderer->SharedMaterials()[k]).parts.push_back({mesh, static_cast<int>(k), transform});
    }

    std::vector<std::shared_ptr<Veltra::Mesh>> perMaterial;
    std::vector<Veltra::CombineInstance> subMeshes;
    Veltra::MeshRenderer::MaterialList materials;
    for (const MaterialParts& entry : byMaterial) {
        perMaterial.push_back(Veltra::MeshCombiner::CombineMeshes(entry.parts, true));
        // Identity, because the first pass has already moved the vertices into this object's
        // space.
        subMeshes.push_back({perMaterial.back(), 0, Veltra::Matrix4x4::Identity()});
        materials.push_back(entry.material);
    }

    auto* filter = object.GetComponent<Veltra::MeshFilter>();
    if (!filter) filter = &object.AddComponent<Veltra::MeshFilter>();
    // False keeps the inputs apart as separate sub-meshes, where true in the loop above fused them
    // into one.
    filter->SetSharedMesh(Veltra::MeshCombiner::CombineMeshes(subMeshes, false));
    // Only the merged mesh is kept.
    subMeshes.clear();
    for (const auto& mesh : perMaterial) mesh->Clear();
    perMaterial.clear();

    auto* renderer = object.GetComponent<Veltra::MeshRenderer>();
    if (!renderer) renderer = &object.AddComponent<Veltra::MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
}

void SaveTemplates::SaveAsTemplate(Veltra::SceneObject& /*object*/) {}

void SaveTemplates::CreateTemplatesMultipleObjects(Veltra::SceneObject& /*object*/) {}

}  // namespace Ferrox
