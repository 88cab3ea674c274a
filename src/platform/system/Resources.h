#pragma once
// The game's built-in content: configuration files, level files and images in the
// repository's assets/ folder, addressed by resource paths such as
// "ObjectPooler/PooledObjectsInfoAsset" ("/"-separated names, no extension).
//
// The folder is the one SetFolder was given (ferrox --assets-dir), else $FERROX_ASSETS_DIR
// when that is set and not empty, otherwise the assets/ folder of the source tree this
// build was made from. Resource paths come from content
// files, so a path that would leave the assets folder is refused rather than followed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra {

class Resources {
public:
    static constexpr const char* FolderVariable = "FERROX_ASSETS_DIR";
    static constexpr const char* DefaultExtension = ".json";

    static std::filesystem::path Folder();
    // A folder that wins over the environment variable for the rest of the process (the
    // command line's --assets-dir); empty gives the variable its say again. Set it before
    // an engine starts: level files are read on worker threads, which do not lock it.
    static void SetFolder(std::filesystem::path folder);

    // Where the resource's file is; the extension includes its dot (".json"). A path with an
    // empty, "." or ".." part, a leading "/" or a backslash, or an extension with a separator
    // in it, gives an empty path and a warning.
    static std::filesystem::path PathOf(std::string_view resourcePath, std::string_view extension);
    // Whether PathOf would take the path, without a warning: for a reader that refuses the
    // whole file with a message of its own that names the file and the field.
    static bool IsResourcePath(std::string_view resourcePath);
    // The resource path of a file given by its path ("assets/levels/cat.json" gives
    // "levels/cat"), or nullopt when the file lies outside the folder.
    static std::optional<std::string> ResourcePathOfFile(const std::filesystem::path& file);

    // The whole text of the resource's file; nullopt, with a warning naming the resource,
    // when it is refused or missing (and with the storage's error line when it cannot be read).
    static std::optional<std::string> LoadText(std::string_view resourcePath,
                                               std::string_view extension = DefaultExtension);
};

}  // namespace Veltra
