/*
 * Gives each test a scene with one generator and short ways to feed its voxelizer and read back
 * the result. A test calls UsePicture, sets the rules on the voxelizer, then builds directly or by
 * stepping the engine, and looks at the generator's children, their materials and the matrix. The
 * log is captured from before the generator is made, so a test can also check that a build wrote
 * nothing.
 */
#pragma once
// An engine, a generator object with a Voxelizer, and pictures made pixel by pixel.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/math/Color32.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "tools/Voxelizer.h"

namespace Ferrox::Testing {

inline constexpr Veltra::Color32 Red{255, 0, 0, 255};
inline constexpr Veltra::Color32 Green{0, 255, 0, 255};
inline constexpr Veltra::Color32 Blue{0, 0, 255, 255};
inline constexpr Veltra::Color32 Clear{0, 0, 0, 0};

class VoxelizerFixture : public Veltra::Testing::EngineFixture {
protected:
    // The voxelizer is added to the generator, so generator must stay declared before voxelizer.
    VoxelizerFixture()
        : generator(MainScene().CreateObject("Generator")), voxelizer(generator.AddComponent<Voxelizer>()) {}
    // Shutting down here, in the destructor's body, lets the engine finish while log and the other
    // members still exist.
    ~VoxelizerFixture() override { GetEngine().Shutdown(); }

    // Pixels given bottom row first, as Texture2D keeps them.
    void UsePicture(int width, int height, std::vector<Veltra::Color32> pixels) {
        voxelizer.imageToTrasform =
            std::make_shared<const Veltra::Texture2D>(Veltra::Texture2D::FromPixels(width, height, std::move(pixels)));
    }

    // Returns every child in order, so an object a test adds under the generator is listed as
    // well.
    std::vector<Veltra::SceneObject*> Cubes() const {
        std::vector<Veltra::SceneObject*> cubes;
        for (std::size_t i = 0; i < generator.ChildCount(); ++i) cubes.push_back(&generator.GetChild(i));
        return cubes;
    }
    // The object must have a MeshRenderer; the result of GetComponent is not checked.
    static std::shared_ptr<Veltra::Material> MaterialOf(const Veltra::SceneObject& cube) {
        return cube.GetComponent<Veltra::MeshRenderer>()->SharedMaterial();
    }
    // Sums the rows of each column. Entries whose cube has since been destroyed count too, so this
    // can exceed the number of cubes.
    std::size_t MatrixEntries() const {
        std::size_t entries = 0;
        for (const auto& [column, rows] : voxelizer.CubesMatrix()) entries += rows.Count();
        return entries;
    }

    Veltra::Testing::LogCapture log;
    Veltra::SceneObject& generator;
    Voxelizer& voxelizer;
};

}  // namespace Ferrox::Testing
