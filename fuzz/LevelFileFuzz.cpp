// A level file (assets/levels/<name>.json) decoded with its picture and built as a level
// loads. Every picture a shipped level names is the same tiny valid one here, so the
// search goes into the level's text rather than into decoding pictures (the level picture
// target does that). A level that decodes keeps the promises its reader makes.

#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "LevelBuild.h"
#include "destruction/LevelWallData.h"
#include "tools/VoxelRules.h"

namespace {

using Ferrox::Fuzz::Broken;

void PreparePictures() {
    Ferrox::Fuzz::EchoLogIfAsked();
    const std::filesystem::path shipped = Ferrox::Fuzz::ShippedAssetsFolder() / "levels";
    const std::filesystem::path own = Ferrox::Fuzz::UseOwnAssetsFolder("level") / "levels";
    std::filesystem::create_directories(own);
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        if (entry.path().extension() == ".json")
            Ferrox::Fuzz::WriteBytes(own / entry.path().stem().concat(".png"), Ferrox::Fuzz::TinyPicture());
}

void CheckDecoded(const Ferrox::LevelWallData& level) {
    const Ferrox::LevelFile& file = level.file;
    if (!level.image || level.image->Width() <= 0 || level.image->Height() <= 0)
        Broken("LevelFileFuzz", "a decoded level has no picture");
    if (level.excludeColors.size() != file.wall.excludeColors.size())
        Broken("LevelFileFuzz", "a decoded level lost an excluded colour");
    if (file.defaultCubeHealth <= 0 || file.targetDestructionPercent < 0 || file.targetDestructionPercent > 100)
        Broken("LevelFileFuzz", "a decoded level has a wall no one can play");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (PreparePictures(), true);
    (void)ready;
    std::string error;
    const auto level = Ferrox::LevelWallData::Decode(Ferrox::Fuzz::Bytes(data, size), error);
    if (!level) {
        if (error.empty()) Broken("LevelFileFuzz", "a refused level gives no reason");
        return 0;
    }
    CheckDecoded(*level);
    Ferrox::Fuzz::BuildAndDiscard(*level);
    return 0;
}
