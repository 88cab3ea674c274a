/*
 * Makes a uniquely named temporary folder when constructed and deletes it when destroyed.
 */
#include "app/RunFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace Ferrox {

RunFolder::RunFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ferrox-trial-XXXXXX").string();
    // mkdtemp fills in the X's within the string itself, so the path is copied afterwards.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

RunFolder::~RunFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace Ferrox
