/*
 * Turns a PNG into a cube wall on an engine of its own and prints a report of the result. The
 * constructor binds the options to fields, the parse fills them, and Run reads them afterwards.
 * Run checks the option values, then loads the picture, then checks its size, and builds the
 * report only when all three pass. Each refusal goes to stderr with its exit code, and nothing is
 * printed to stdout.
 */
#include "app/VoxelizeCommand.h"

#include <fmt/core.h>

#include <optional>

#include "app/ExitCode.h"
#include "destruction/LevelWallSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture2D.h"
#include "tools/VoxelReport.h"
#include "tools/Voxelizer.h"

namespace Ferrox {

VoxelizeCommand::VoxelizeCommand(CLI::App& app)
    : voxelize_(app.add_subcommand("voxelize", "Build a cube wall from a PNG and report what it is made of")) {
    voxelize_->add_option("IMAGE", image_, "The PNG to build from")->required();
    voxelize_->add_flag("--exclude-white", excludeWhite_, "Skip opaque white pixels");
    voxelize_->add_flag("--exclude-black", excludeBlack_, "Skip opaque black pixels");
    voxelize_->add_flag("--exclude-alpha", excludeAlpha_, "Skip pixels below the alpha threshold, and clear ones");
    // The 20 in this help text is written by hand and must change together with the initialiser of
    // alphaThreshold_.
    voxelize_->add_option("--alpha-threshold", alphaThreshold_, "Alpha limit of --exclude-alpha, 0 to 255 (20)");
    // One colour per use, so that a picture path after it is never taken for a colour.
    voxelize_->add_option("--exclude-color", excludeColors_, "Skip pixels of this colour, RRGGBB (repeatable)")
        ->allow_extra_args(false);
    voxelize_->add_flag("--horizontal", horizontal_, "Lay the grid in the X-Z plane instead of X-Y");
    voxelize_->add_flag("--single-object", singleObject_, "Merge the cubes into one mesh");
    voxelize_->add_flag("--json", json_, "Print one JSON document instead of the counts");
}

int VoxelizeCommand::Run(const AppOptions& options) const {
    std::vector<Veltra::Color> colors;
    // Checked before the file is opened, so a bad value gives WrongArguments even when the picture
    // cannot be read either.
    if (!CheckedOptions(colors)) return ExitCode::WrongArguments;
    std::string reason;
    std::optional<Veltra::Texture2D> image = Veltra::Texture2D::LoadPng(image_, &reason);
    if (!image) return Refuse(ExitCode::Unusable, reason + " Nothing was built.");

    Veltra::Engine engine(options.ToEngineOptions());
    Veltra::World& world = engine.GetWorld();
    world.SetActiveScene(world.CreateScene("Voxelize"));
    auto& voxelizer = world.ActiveScene()->CreateObject("Voxelizer").AddComponent<Voxelizer>();
    // The picture is moved out of image here, so later steps must reach it through the voxelizer.
    voxelizer.imageToTrasform = std::make_shared<const Veltra::Texture2D>(std::move(*image));
    Configure(voxelizer, std::move(colors));
    // Asked before the report is built, so an oversized picture stops here. The full stop is added
    // to this refusal, while the reason from LoadPng is used as it comes.
    if (std::optional<std::string> refusal = voxelizer.Rules().RefuseTooLarge(*voxelizer.imageToTrasform))
        return Refuse(ExitCode::Unusable, *refusal + ". Nothing was built.");
    const VoxelReport report = VoxelReport::Build(voxelizer);
    fmt::print("{}", json_ ? report.ToJson() + "\n" : report.ToText());
    return ExitCode::Done;
}

// Hands the code back so that Run can print and return in one statement; CheckedOptions ignores it
// and returns false.
int VoxelizeCommand::Refuse(int code, const std::string& message) {
    fmt::print(stderr, "ferrox voxelize: {}\n", message);
    return code;
}

bool VoxelizeCommand::CheckedOptions(std::vector<Veltra::Color>& colors) const {
    // Both ends are allowed: 0 and 255 pass, -1 and 256 are refused.
    if (alphaThreshold_ < 0 || alphaThreshold_ > 255) {
        Refuse(ExitCode::WrongArguments,
               fmt::format("--alpha-threshold must be from 0 to 255, not {}.", alphaThreshold_));
        return false;
    }
    // Stops at the first bad colour: if the second of three is refused, colors holds only the
    // first, and Run drops it.
    for (const std::string& text : excludeColors_) {
        const std::optional<Veltra::Color> color = LevelWallSettings::ParseColor(text);
        if (!color) {
            Refuse(ExitCode::WrongArguments,
                   fmt::format("--exclude-color '{}' is not a colour; write it as RRGGBB, e.g. FF0000.", text));
            return false;
        }
        colors.push_back(*color);
    }
    return true;
}

void VoxelizeCommand::Configure(Voxelizer& voxelizer, std::vector<Veltra::Color> colors) const {
    voxelizer.excludeWhite = excludeWhite_;
    voxelizer.excludeBlack = excludeBlack_;
    voxelizer.excludeAlpha = excludeAlpha_;
    voxelizer.alphaThreshold = alphaThreshold_;
    voxelizer.excludeColors = std::move(colors);
    // The flag is inverted: without --horizontal the wall stands upright.
    voxelizer.verticalPosition = !horizontal_;
    voxelizer.singleObject = singleObject_;
}

}  // namespace Ferrox
