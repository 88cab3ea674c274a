#pragma once
// Turns a small pixel image into a wall of coloured cubes: one cube per pixel that passes
// the exclusion rules, coloured like the pixel, on a unit grid centred on this object.
//
// The cubes are this object's children, made column by column from left to right and
// each column from bottom to top: the order the destruction controller's SetupCubes
// relies on. Pixel (i, j) (row 0 at the bottom of the picture) sits at local
// (i - w / 2, j - h / 2, 0) in a wall, or at (i - w / 2, 0, j - h / 2) in a floor.
// Cubes of the same colour (red, green and blue; alpha aside) share one material.
// Optionally everything is merged into one mesh with one sub-mesh per material.
//
// Authoring and play: operations called before this component's first Start count as
// authoring (a level being prepared as it loads, a tool run): what they remove goes at
// once. Once started the component is in play, and removals are the engine's usual
// end-of-frame destruction. On start it clears excludeColors (colour exclusions belong to
// authored builds) and builds the wall if it has none yet: no cubes and no merged mesh,
// or a mesh filter whose mesh is empty.
//
// Sections: settings; operations; building; removing.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/containers/SerializedDictionary.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "tools/VoxelRules.h"

namespace Ferrox {

class Voxelizer final : public Veltra::Component {
public:
    using Column = General::SerializedDictionary<int, Veltra::Handle<Veltra::SceneObject>>;
    using Matrix = General::SerializedDictionary<int, Column>;

    // --- Authored settings
    std::shared_ptr<const Veltra::Texture2D> imageToTrasform;
    // Every cube material is a copy of it in the pixel's colour (a plain material without it).
    std::shared_ptr<Veltra::Material> materialReference;
    // The name of the object template of one cube; empty: the built-in unit cube.
    std::string objReference;
    bool singleObject = false;
    // Started in play without a wall: one column per frame instead of all at once.
    bool useProceduralGeneration = false;
    bool excludeWhite = false;
    bool excludeBlack = false;
    // Skips pixels whose alpha is below alphaThreshold (0..255), and fully clear ones.
    bool excludeAlpha = false;
    int alphaThreshold = 20;
    // Skips pixels of these colours: red, green and blue compared, alpha ignored.
    std::vector<Veltra::Color> excludeColors;
    bool addRigidBody = false;
    bool useGravity = false;
    // true: the grid stands in the X-Y plane (a wall); false: it lies in X-Z (a floor).
    bool verticalPosition = true;

    // --- Operations
    // GenerateSingleObject when singleObject is set, else GenerateVoxelInstant.
    void GenerateVoxel();
    // Removes what is there, then builds every cube at once. A picture that would make more
    // than VoxelRules::MaxCubes cubes is refused with an error before anything changes (in
    // the one-column-per-frame build too).
    void GenerateVoxelInstant();
    // Builds if there are no cubes, then merges them into one mesh on this object and
    // removes them.
    void GenerateSingleObject();
    // Removes every child at once, then this object's mesh filter and renderer.
    void DestroyAll();
    // Removes every child.
    void DestroyVoxel();
    // Removes this object's mesh filter and mesh renderer.
    void DestroyRenderer();
    // Saving as object templates belongs to the authoring tool; see SaveTemplates.
    void SaveVoxel();
    void SaveTemplates();
    void SaveTemplatesMultipleObjects();

    // The exclusion settings above, to count or check a picture's cubes before a build.
    // Refers to excludeColors: good while the voxelizer and that list are unchanged.
    VoxelRules Rules() const;

    // The cube built for each pixel: column, then row. The instant build overwrites
    // entries; only the one-column-per-frame build clears it first.
    const Matrix& CubesMatrix() const { return cubesMatrix_; }

    // Channels compare equal within this; channels of bytes (n / 255) are equal only when
    // their bytes are.
    static bool similarFloat(float first, float second);

    void Start() override;

private:
    // The materials the children are drawn with, by colour, first child first: what the
    // material search of one pixel finds, without walking every child for every pixel.
    void ReadPalette();
    Veltra::Routine GenerateProceduralVoxel();
    // Builds every row of column i, recording each cube in the matrix.
    void BuildWholeColumn(const Veltra::Texture2D& image, int i);
    Veltra::SceneObject* BuildColumn(const Veltra::Vector3& v3Pos, Veltra::Color32 c32);
    bool IsExcluded(Veltra::Color32 c32) const;
    // The shared material of the first child drawn in the pixel's colour, or nullptr.
    std::shared_ptr<Veltra::Material> SharedMaterialFor(Veltra::Color32 c32) const;
    Veltra::SceneObject& NewCube();
    void AddToMatrix(int x, int y, Veltra::SceneObject& cube);
    // The image to build from, or nullptr with a warning.
    const Veltra::Texture2D* Image() const;
    // Logs the error and gives true when the picture has too many cubes to build.
    bool RefusedAsTooLarge(const Veltra::Texture2D& image) const;
    void WarnOfMissingTemplate() const;
    bool IsPlaying() const { return HasStarted(); }
    void DestroyChildrenImmediately();

    Matrix cubesMatrix_;
    std::unordered_map<std::uint32_t, std::shared_ptr<Veltra::Material>> palette_;
};

}  // namespace Ferrox
