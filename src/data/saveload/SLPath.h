#pragma once
// Where the file back-ends keep a record: the data folder joined with the record's file name.
//
// The data folder is the running engine's (ApplicationInfo::DataPath) unless one was set with
// SetDataPath, which is how tools that run without an engine (`ferrox save`) point the
// service at a folder. With neither, there is no data folder and the path is empty; the
// back-ends refuse to save or load then.

#include <filesystem>
#include <string_view>

namespace General::SaveLoad {

class SLPath {
public:
    static std::filesystem::path GetPath(std::string_view fileName);
    // The folder GetPath uses; empty when there is none.
    static std::filesystem::path DataPath();
    // Uses this folder from now on instead of the engine's; an empty path goes back to it.
    static void SetDataPath(std::filesystem::path path);

private:
    static std::filesystem::path& OverridePath();
};

}  // namespace General::SaveLoad
