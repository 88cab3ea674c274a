#pragma once
// A data folder of its own for a game a designer's command boots (a seed of `level try`, a
// window shape of `level check`): made in the temporary folder, never the player's, and
// removed with everything in it when the object goes, however the game ended.

#include <filesystem>

namespace Ferrox {

class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Ferrox
