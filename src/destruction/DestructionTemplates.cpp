/*
 * Hands a template library one named builder function, which fills a given root object with a
 * scaled cube mesh, a renderer and a SignalBox that holds the material.
 */
#include "destruction/DestructionTemplates.h"

#include <memory>

#include "destruction/SignalBox.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace Ferrox {

namespace {

// A touch larger than the cube it covers, so its faces are not drawn into the cube's own.
constexpr float FlashScale = 1.04f;

void BuildDamageSignalBox(Veltra::SceneObject& root) {
    root.GetTransform().SetLocalScale({FlashScale, FlashScale, FlashScale});
    root.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
    root.AddComponent<Veltra::MeshRenderer>();
    auto& box = root.AddComponent<SignalBox>();
    // Alpha 0 makes the box start out invisible, and the transparent mode lets a higher alpha show
    // as see-through. Each call makes a new material, so two built boxes do not share one.
    box.materialReference = std::make_shared<Veltra::Material>("DamageSignal", Veltra::Color::White().WithAlpha(0.0f),
                                                               Veltra::RenderMode::Transparent);
}

}  // namespace

void DestructionTemplates::Register(Veltra::TemplateLibrary& templates) {
    templates.Register(DamageSignalBox, BuildDamageSignalBox);
}

}  // namespace Ferrox
