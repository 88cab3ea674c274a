#pragma once
// A copy of the assets folder in use whose list of levels holds one level only, so the real
// game plays that level, however the shipped list reads. The copy is made of links to the
// folder's entries and costs next to nothing; a folder on the way to a file written into it
// is made real, with links to the rest. The resources are read from the copy while the object
// lives; then the folder in use before comes back and the copy is removed.
//
//     LevelTrialAssets assets;
//     if (!assets.Made() || !assets.Write("levels/pyramid.json", text) || !assets.ListOnly("levels/pyramid"))
//         fail(assets.Error());

#include <filesystem>
#include <string>
#include <string_view>

namespace Ferrox {

class LevelTrialAssets {
public:
    LevelTrialAssets();
    ~LevelTrialAssets();
    LevelTrialAssets(const LevelTrialAssets&) = delete;
    LevelTrialAssets& operator=(const LevelTrialAssets&) = delete;

    // False, with the reason in Error(), when the copy could not be made.
    bool Made() const { return !folder_.empty(); }
    const std::string& Error() const { return error_; }
    const std::filesystem::path& Folder() const { return folder_; }

    // Puts a file into the copy at relative (e.g. "levels/pyramid.png"), in place of what the
    // folder in use has there. False, with the reason in Error(), when it cannot be written.
    bool Write(const std::filesystem::path& relative, std::string_view bytes);
    // The list of levels with resourcePath (e.g. "levels/pyramid") as its only entry.
    bool ListOnly(std::string_view resourcePath);

private:
    bool MakeReal(const std::filesystem::path& relative);

    std::filesystem::path shipped_;
    std::filesystem::path folder_;
    std::string error_;
};

}  // namespace Ferrox
