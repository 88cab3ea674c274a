#pragma once
// `ferrox voxelize IMAGE`: what the voxelizer makes of a PNG, without a window.
//
//   ferrox voxelize IMAGE                   the number of cubes and of materials
//   ferrox voxelize IMAGE --json            one JSON document: every cube in build order
//                                           (column, row, local position, RRGGBBAA colour)
//                                           and the material count
//   --exclude-white, --exclude-black        skip opaque white or opaque black pixels
//   --exclude-alpha                         skip pixels below --alpha-threshold N (0-255,
//                                           default 20) and fully clear ones
//   --exclude-color RRGGBB                  skip pixels of this colour, alpha aside (repeatable)
//   --horizontal                            lay the grid in the X-Z plane (a floor)
//   --single-object                         merge everything into one mesh; also reports its
//                                           sub-meshes ("submeshes" in the JSON)
//
// It runs the game's own Voxelizer on a headless engine, as an authored build. Exit codes:
// 0 done; 1 the image cannot be read; 2 an option value that is not allowed. The messages
// go to stderr, so stdout holds only the report.

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "platform/math/Color.h"

namespace Ferrox {

class Voxelizer;

class VoxelizeCommand {
public:
    // Adds "voxelize" to app; the object must outlive the parse.
    explicit VoxelizeCommand(CLI::App& app);
    VoxelizeCommand(const VoxelizeCommand&) = delete;
    VoxelizeCommand& operator=(const VoxelizeCommand&) = delete;

    bool Parsed() const { return voxelize_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    static int Refuse(int code, const std::string& message);
    bool CheckedOptions(std::vector<Veltra::Color>& colors) const;
    void Configure(Voxelizer& voxelizer, std::vector<Veltra::Color> colors) const;

    CLI::App* voxelize_;
    std::string image_;
    bool excludeWhite_ = false;
    bool excludeBlack_ = false;
    bool excludeAlpha_ = false;
    int alphaThreshold_ = 20;
    std::vector<std::string> excludeColors_;
    bool horizontal_ = false;
    bool singleObject_ = false;
    bool json_ = false;
};

}  // namespace Ferrox
