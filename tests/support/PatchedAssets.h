#pragma once
// The shipped assets with a few files replaced, for a test that boots the real game on a
// broken file. The folder is made of links to the shipped files, so it costs next to
// nothing; a folder on the way to a replaced file is made real, its other entries links.
// FERROX_ASSETS_DIR points at it while the object lives.
//
//     Veltra::Testing::PatchedAssets assets;
//     assets.Replace("Services/Advertisement.json", "{\"lumarineData\": ");

#include <filesystem>
#include <optional>
#include <string>

#include "support/TemporaryFolder.h"

namespace Veltra::Testing {

class PatchedAssets {
public:
    PatchedAssets();
    ~PatchedAssets();
    PatchedAssets(const PatchedAssets&) = delete;
    PatchedAssets& operator=(const PatchedAssets&) = delete;

    // relativePath is "/"-separated, below the assets folder, extension included.
    void Replace(const std::string& relativePath, const std::string& text);
    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    void MakeReal(const std::filesystem::path& relative);

    std::filesystem::path shipped_;
    TemporaryFolder folder_;
    std::optional<std::string> previous_;
};

}  // namespace Veltra::Testing
