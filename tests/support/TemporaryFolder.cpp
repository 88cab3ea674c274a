/*
 * Makes a uniquely named folder under the system's temporary path, lists it on request, and
 * deletes it with the object.
 */
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace Veltra::Testing {

TemporaryFolder::TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "ferrox-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so name must be writable and holds the real path
    // afterwards.
    if (::mkdtemp(name.data()) == nullptr) {
        ADD_FAILURE() << "could not create a temporary folder from " << name;
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::vector<std::string> TemporaryFolder::EntryNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Veltra::Testing
