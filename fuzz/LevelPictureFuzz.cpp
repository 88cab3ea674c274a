// A level's picture: each input is the PNG a fixed level file names, decoded the way a
// level loads it and, when it is small enough, voxelized into a wall with its stage. The
// level file excludes a colour and faint pixels, so that the exclusion rules see every
// decoded pixel.

#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "LevelBuild.h"
#include "destruction/LevelWallData.h"
#include "platform/render/Texture2D.h"
#include "tools/VoxelRules.h"

namespace {

using Ferrox::Fuzz::Broken;

constexpr std::string_view LevelText = R"({
    "name": "Fuzz",
    "wall": {"image": "levels/fuzz", "excludeWhite": true, "excludeAlpha": true, "alphaThreshold": 20,
             "excludeColors": ["C86432"]},
    "holes": [{"position": {"x": 6, "z": 0}, "size": {"x": 3, "z": 4}}]
})";

const std::filesystem::path& PictureFile() {
    static const std::filesystem::path file = [] {
        Ferrox::Fuzz::EchoLogIfAsked();
        const std::filesystem::path levels = Ferrox::Fuzz::UseOwnAssetsFolder("level-picture") / "levels";
        std::filesystem::create_directories(levels);
        return levels / "fuzz.png";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ferrox::Fuzz::WriteBytes(PictureFile(), Ferrox::Fuzz::Bytes(data, size));
    std::string error;
    const auto level = Ferrox::LevelWallData::Decode(LevelText, error);
    if (!level) {
        if (error.empty()) Broken("LevelPictureFuzz", "a refused picture gives no reason");
        return 0;
    }
    const Veltra::Texture2D& image = *level->image;
    if (image.Width() <= 0 || image.Height() <= 0 || !Veltra::Texture2D::IsAllowedSize(image.Width(), image.Height()))
        Broken("LevelPictureFuzz", "a decoded picture has a size no texture may have");
    Ferrox::Fuzz::BuildAndDiscard(*level);
    return 0;
}
