/*
 * Builds a wall of cubes from a picture, one child object per pixel that the rules let through,
 * either in one call or one column per frame. Both ways check the picture first, then go through
 * BuildWholeColumn to BuildColumn, which makes the cube and picks its material. A palette keyed by
 * colour lets cubes share materials, and a matrix of handles remembers which cube stands for which
 * pixel. Merging replaces the children with a single mesh on the generator itself.
 */
#include "tools/Voxelizer.h"

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/RoutineWaits.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/system/Log.h"
#include "tools/SaveTemplates.h"

namespace Ferrox {

namespace {

// One byte per channel, so (255, 128, 0) gives 0xFF8000. Alpha is not part of the key.
constexpr std::uint32_t RgbKey(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
}

float ChannelValue(std::uint8_t byte) { return static_cast<float>(byte) / 255.0f; }

// The byte a material channel matches, if any: only the nearest byte can be within the
// tolerance, since bytes lie 1 / 255 apart.
bool MatchingByte(float channel, std::uint8_t& byte) {
    // A channel of 0.5 gives 127.5, rounded to 128; 128 / 255 is about 0.50196, too far from 0.5,
    // so it matches no byte.
    const float nearest = std::round(channel * 255.0f);
    // Written as a negated range so that NaN fails too; casting NaN or an out-of-range value to a
    // byte would be undefined.
    if (!(nearest >= 0.0f && nearest <= 255.0f)) return false;
    byte = static_cast<std::uint8_t>(nearest);
    return Voxelizer::similarFloat(channel, ChannelValue(byte));
}

}  // namespace

// ---------------------------------------------------------------- operations

bool Voxelizer::similarFloat(float first, float second) { return std::fabs(first - second) < 0.00001f; }

void Voxelizer::Start() {
    excludeColors.clear();
    const auto* filter = GetComponent<Veltra::MeshFilter>();
    const bool emptyMesh = filter && (!filter->SharedMesh() || filter->SharedMesh()->VertexCount() == 0);
    // A merged wall has no children but is built: it stays as it is.
    const bool merged = filter && !emptyMesh;
    const bool built = GetSceneObject().ChildCount() > 0 || merged;
    // A filter with a missing or empty mesh forces a build even when there are children. Without
    // such a filter, existing children are enough to leave the wall alone.
    if (built && !emptyMesh) return;
    if (useProceduralGeneration)
        StartRoutine(GenerateProceduralVoxel());
    else
        GenerateVoxelInstant();
}

void Voxelizer::GenerateVoxel() {
    if (singleObject)
        GenerateSingleObject();
    else
        GenerateVoxelInstant();
}

void Voxelizer::GenerateVoxelInstant() {
    const Veltra::Texture2D* image = Image();
    // Checked before anything is destroyed, so a missing or oversized picture leaves the present
    // wall standing.
    if (!image || RefusedAsTooLarge(*image)) return;
    if (GetSceneObject().ChildCount() > 0) DestroyVoxel();
    WarnOfMissingTemplate();
    // Read after the removal, so it starts from the materials of whatever children are still
    // attached.
    ReadPalette();
    for (int i = 0; i < image->Width(); ++i) BuildWholeColumn(*image, i);
    if (!addRigidBody) return;
    const Veltra::SceneObject& generator = GetSceneObject();
    for (std::size_t c = 0; c < generator.ChildCount(); ++c) {
        Veltra::SceneObject& child = generator.GetChild(c);
        auto* body = child.GetComponent<Veltra::Rigidbody>();
        // A cube template may bring its own body; that one is reused and just gets the gravity
        // setting.
        if (!body) body = &child.AddComponent<Veltra::Rigidbody>();
        body->SetUseGravity(useGravity);
    }
}

Veltra::Routine Voxelizer::GenerateProceduralVoxel() {
    cubesMatrix_.Clear();
    // The routine holds its own share of the picture, because imageToTrasform may be replaced
    // between frames while this build goes on.
    const std::shared_ptr<const Veltra::Texture2D> image = imageToTrasform;
    // Image() is called for its null test and its warning; the pixels are read from the local
    // share.
    if (!Image() || RefusedAsTooLarge(*image)) co_return;
    WarnOfMissingTemplate();
    for (int i = 0; i < image->Width(); ++i) {
        // Anything may have changed since the last column.
        ReadPalette();
        BuildWholeColumn(*image, i);
        // One column per frame: a picture 64 pixels wide takes 64 frames, and bodies are added
        // only after the last column.
        co_await Veltra::NextFrame{};
    }
    if (!addRigidBody) co_return;
    // Always a new body, as the authoring tool's routine does; a collider moves with the first.
    const Veltra::SceneObject& generator = GetSceneObject();
    for (std::size_t c = 0; c < generator.ChildCount(); ++c) {
        auto& body = generator.GetChild(c).AddComponent<Veltra::Rigidbody>();
        if (!useGravity) body.SetUseGravity(false);
    }
}

// Reuses the children if there are any, so they are merged as they stand, even if the picture or
// the settings have changed since.
void Voxelizer::GenerateSingleObject() {
    if (GetSceneObject().ChildCount() == 0) GenerateVoxelInstant();
    // Must come before Combine, which would otherwise take an earlier merged mesh on this object
    // as one more part.
    DestroyRenderer();
    // The namespace is needed because the member function SaveTemplates hides the class of the
    // same name here.
    auto* merger = GetComponent<Ferrox::SaveTemplates>();
    if (!merger) merger = &GetSceneObject().AddComponent<Ferrox::SaveTemplates>();
    merger->Combine();
    // The cubes go last, since Combine reads their meshes and materials.
    DestroyVoxel();
}

void Voxelizer::SaveVoxel() {
    if (GetSceneObject().ChildCount() == 0)
        SaveTemplates();
    else
        SaveTemplatesMultipleObjects();
}

void Voxelizer::SaveTemplates() {
    auto* saver = GetComponent<Ferrox::SaveTemplates>();
    if (!saver) saver = &GetSceneObject().AddComponent<Ferrox::SaveTemplates>();
    saver->SaveAsTemplate(GetSceneObject());
}

void Voxelizer::SaveTemplatesMultipleObjects() {
    auto* saver = GetComponent<Ferrox::SaveTemplates>();
    if (!saver) saver = &GetSceneObject().AddComponent<Ferrox::SaveTemplates>();
    saver->CreateTemplatesMultipleObjects(GetSceneObject());
}

// ---------------------------------------------------------------- building

const Veltra::Texture2D* Voxelizer::Image() const {
    if (imageToTrasform) return imageToTrasform.get();
    Veltra::Log::Warning("Voxelizer on '" + Name() + "': there is no image to build from; nothing is built.");
    return nullptr;
}

bool Voxelizer::RefusedAsTooLarge(const Veltra::Texture2D& image) const {
    const std::optional<std::string> refusal = Rules().RefuseTooLarge(image);
    if (refusal) Veltra::Log::Error("Voxelizer on '" + Name() + "': " + *refusal + "; nothing is built.");
    return refusal.has_value();
}

VoxelRules Voxelizer::Rules() const {
    // The rules point at this object's colour list and do not copy it, so use the result at once
    // and do not keep it beyond the voxelizer.
    return VoxelRules{excludeWhite, excludeBlack, excludeAlpha, alphaThreshold, &excludeColors};
}

void Voxelizer::WarnOfMissingTemplate() const {
    // Tested once per build to avoid a warning for each cube; NewCube does the falling back
    // itself.
    if (objReference.empty() || Veltra::Engine::Current().GetTemplates().Has(objReference)) return;
    Veltra::Log::Warning("Voxelizer on '" + Name() + "': the cube template '" + objReference +
                         "' does not exist; built-in cubes are built instead.");
}

// Rebuilds the palette from the children's present materials, so a recoloured material is found
// under its new colour. Children without a material, or with a channel that is no exact byte
// value, are passed over.
void Voxelizer::ReadPalette() {
    palette_.clear();
    const Veltra::SceneObject& generator = GetSceneObject();
    for (std::size_t c = 0; c < generator.ChildCount(); ++c) {
        const auto* renderer = generator.GetChild(c).GetComponent<Veltra::MeshRenderer>();
        std::shared_ptr<Veltra::Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        if (!material) continue;
        const Veltra::Color& color = material->Color();
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        if (MatchingByte(color.r, r) && MatchingByte(color.g, g) && MatchingByte(color.b, b))
            palette_.try_emplace(RgbKey(r, g, b), std::move(material));  // the first child keeps its place
    }
}

void Voxelizer::BuildWholeColumn(const Veltra::Texture2D& image, int i) {
    const int w = image.Width();
    const int h = image.Height();
    const std::vector<Veltra::Color32>& pixels = image.Pixels();
    for (int j = 0; j < h; ++j) {
        // Half the size is taken off to centre the wall: in a 4 x 2 picture, column 3 of row 1
        // lands at x 1 and z 0.
        const Veltra::Vector3 position{static_cast<float>(i) - static_cast<float>(w) * 0.5f, 0.0f,
                                       static_cast<float>(j) - static_cast<float>(h) * 0.5f};
        // Pixels lie row by row, so column 3 of row 1 at width 4 is index 7. The multiplication is
        // done in size_t, so it cannot overflow int.
        const auto index = static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * static_cast<std::size_t>(w);
        // An excluded pixel returns null and gets no matrix entry.
        if (Veltra::SceneObject* cube = BuildColumn(position, pixels[index])) AddToMatrix(i, j, *cube);
    }
}

Veltra::SceneObject* Voxelizer::BuildColumn(const Veltra::Vector3& v3Pos, Veltra::Color32 c32) {
    if (IsExcluded(c32)) return nullptr;
    std::shared_ptr<Veltra::Material> material = SharedMaterialFor(c32);
    const bool isNew = !material;
    if (isNew) {
        // The reference material is cloned, so setting the colour does not repaint the original.
        material = materialReference ? materialReference->Clone() : std::make_shared<Veltra::Material>("Voxel");
        material->SetColor(Veltra::Color::FromColor32(c32));
    }
    Veltra::SceneObject& cube = NewCube();
    // An upright wall carries the picture's row in y, a flat one in z.
    cube.GetTransform().SetLocalPosition(verticalPosition ? Veltra::Vector3{v3Pos.x, v3Pos.z, 0.0f}
                                                          : Veltra::Vector3{v3Pos.x, 0.0f, v3Pos.z});
    // A template cube without a renderer is still placed, but gets no material, and its colour
    // does not enter the palette.
    if (auto* renderer = cube.GetComponent<Veltra::MeshRenderer>()) {
        renderer->SetSharedMaterial(material);
        // Now a child is drawn with it, later pixels of its colour find it.
        if (isNew) palette_.emplace(RgbKey(c32.r, c32.g, c32.b), std::move(material));
    }
    return &cube;
}

bool Voxelizer::IsExcluded(Veltra::Color32 c32) const { return Rules().Excludes(c32); }

std::shared_ptr<Veltra::Material> Voxelizer::SharedMaterialFor(Veltra::Color32 c32) const {
    // Pixels that differ only in alpha find the same material, so the first one built sets the
    // alpha for them all.
    const auto found = palette_.find(RgbKey(c32.r, c32.g, c32.b));
    return found == palette_.end() ? nullptr : found->second;
}

Veltra::SceneObject& Voxelizer::NewCube() {
    Veltra::TemplateLibrary& templates = Veltra::Engine::Current().GetTemplates();
    if (!objReference.empty() && templates.Has(objReference)) {
        // If the template yields no copy, the built-in cube below is made, so a cube is returned
        // either way.
        if (Veltra::SceneObject* copy = templates.Instantiate(objReference, &GetSceneObject())) return *copy;
    }
    Veltra::SceneObject& cube = GetSceneObject().GetWorld().CreateObject("Cube", &GetSceneObject());
    cube.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
    cube.AddComponent<Veltra::MeshRenderer>();
    return cube;
}

void Voxelizer::AddToMatrix(int x, int y, Veltra::SceneObject& cube) {
    Column* column = cubesMatrix_.Find(x);
    if (!column) {
        cubesMatrix_.Set(x, Column());
        // Looked up again so that the cube goes into the stored column and not into a temporary.
        column = cubesMatrix_.Find(x);
    }
    column->Set(y, Veltra::Handle<Veltra::SceneObject>(cube));
}

// ---------------------------------------------------------------- removing

void Voxelizer::DestroyVoxel() {
    Veltra::SceneObject& generator = GetSceneObject();
    if (!IsPlaying()) {
        DestroyChildrenImmediately();
        return;
    }
    // Counting upwards relies on Destroy leaving the child list unchanged during the loop; if
    // children left at once, every second one would be skipped.
    for (std::size_t c = 0; c < generator.ChildCount(); ++c) Veltra::Object::Destroy(generator.GetChild(c));
}

void Voxelizer::DestroyAll() {
    DestroyChildrenImmediately();
    // Children that withstood the immediate removal get the ordinary one as well.
    if (GetSceneObject().ChildCount() > 0) DestroyVoxel();
    DestroyRenderer();
}

void Voxelizer::DestroyRenderer() {
    // At once even in play: a merge that follows puts its own filter and renderer in.
    if (auto* filter = GetComponent<Veltra::MeshFilter>()) Veltra::Object::DestroyImmediate(*filter);
    if (auto* renderer = GetComponent<Veltra::MeshRenderer>()) Veltra::Object::DestroyImmediate(*renderer);
}

void Voxelizer::DestroyChildrenImmediately() {
    // All at once, then again while children remain (an OnDestroy may add one).
    Veltra::SceneObject& generator = GetSceneObject();
    // Goes on only while the count falls. If 5 children go and an OnDestroy adds 1, the next pass
    // starts at 1; if that one is replaced again, 1 >= 1 ends the loop.
    for (std::size_t count = generator.ChildCount(); count > 0; count = generator.ChildCount()) {
        generator.GetWorld().DestroyChildrenImmediate(generator);
        if (generator.ChildCount() >= count) return;  // they would not go: a child's own doing
    }
}

}  // namespace Ferrox
