/*
 * Picks the folder for the game's data from an override and two environment values, the first
 * usable one winning. ResolveFromEnvironment reads the real variables and hands them to Resolve,
 * which reads no environment itself.
 */
#include "platform/system/DataFolder.h"

#include <cstdlib>

#include "platform/system/Log.h"

namespace Veltra {

namespace {

std::string ReadVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both come back as an empty string.
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& overridePath, const Environment& environment) {
    if (!overridePath.empty()) {
        return overridePath;
    }
    // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
    const std::filesystem::path xdgDataHome(environment.xdgDataHome);
    // An empty path is not absolute, so an unset variable falls through to the next choice here
    // and below.
    if (xdgDataHome.is_absolute()) {
        return xdgDataHome / FolderName;
    }
    const std::filesystem::path home(environment.home);
    if (home.is_absolute()) {
        return home / ".local" / "share" / FolderName;
    }
    Log::Warning(
        "DataFolder: neither XDG_DATA_HOME nor HOME is an absolute path; using the folder 'ferrox' "
        "in the working folder.");
    return FolderName;
}

DataFolder::Environment DataFolder::CurrentEnvironment() {
    return Environment{ReadVariable("XDG_DATA_HOME"), ReadVariable("HOME")};
}

std::filesystem::path DataFolder::ResolveFromEnvironment(const std::filesystem::path& overridePath) {
    return Resolve(overridePath, CurrentEnvironment());
}

}  // namespace Veltra
