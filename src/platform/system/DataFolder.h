#pragma once
// Where the game keeps what it writes between runs (save file, settings, on-device log).
//
// In order: an explicit override (the app passes --data-dir or FERROX_DATA_DIR), then
// $XDG_DATA_HOME/ferrox when that is an absolute path, then $HOME/.local/share/ferrox.
// Resolving never touches the disk; the folder is created by the first write into it.

#include <filesystem>
#include <string>

namespace Veltra {

class DataFolder {
public:
    static constexpr const char* FolderName = "ferrox";

    // The environment values resolution depends on; empty means unset.
    struct Environment {
        std::string xdgDataHome;
        std::string home;
    };

    // A pure function of its inputs, so every case is testable without the real environment.
    // An empty override means none. With no usable home either, gives the relative path
    // "ferrox" (the working folder) and logs a warning, so the game still runs.
    static std::filesystem::path Resolve(const std::filesystem::path& overridePath, const Environment& environment);

    // The real XDG_DATA_HOME and HOME.
    static Environment CurrentEnvironment();
    static std::filesystem::path ResolveFromEnvironment(const std::filesystem::path& overridePath = {});
};

}  // namespace Veltra
