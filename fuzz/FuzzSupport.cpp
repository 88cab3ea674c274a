/*
 * Gives the harnesses their files, folders, log output and failure exit. Scratch folders are
 * recorded in one shared list, which an exit handler walks to delete them. Redirecting the assets
 * first remembers the current folder, then points the environment variable at a new scratch one.
 * Failures in these helpers end in the same abort as a broken promise.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Ferrox::Fuzz {

namespace {

// Folders to remove at exit. Never destroyed, so that the exit handler can still read it
// after the other statics are gone.
std::vector<std::filesystem::path>& ScratchFolders() {
    static auto* folders = new std::vector<std::filesystem::path>();
    return *folders;
}

void RemoveScratchFolders() {
    for (const std::filesystem::path& folder : ScratchFolders()) {
        // The error code overload does not throw on a file system error, so one folder that cannot
        // be removed does not keep the rest from being tried.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

}  // namespace

void Broken(std::string_view harness, std::string_view what) {
    // A string_view need not end in a zero byte, so each length is passed as the precision.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(harness.size()), harness.data(),
                 static_cast<int>(what.size()), what.data());
    // abort() skips the atexit handlers, so the scratch folders stay behind after a failure.
    std::abort();
}

std::filesystem::path MakeScratchFolder(std::string_view harness) {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string name = (base / ("ferrox-fuzz-" + std::string(harness) + "-XXXXXX")).string();
    // mkdtemp replaces the six X's inside the string itself, so from here on name is the real
    // path.
    if (::mkdtemp(name.data()) == nullptr) Broken(harness, "could not create a scratch folder");
    // The list is empty only before the first folder is added, so the handler is registered once
    // however many folders follow.
    if (ScratchFolders().empty()) std::atexit(RemoveScratchFolders);
    ScratchFolders().emplace_back(name);
    return name;
}

std::filesystem::path ShippedAssetsFolder() {
    static const std::filesystem::path shipped = Veltra::Resources::Folder();
    return shipped;
}

std::filesystem::path UseOwnAssetsFolder(std::string_view harness) {
    ShippedAssetsFolder();  // remembered before the variable changes
    const std::filesystem::path folder = MakeScratchFolder(harness);
    if (::setenv(Veltra::Resources::FolderVariable, folder.c_str(), 1) != 0) Broken(harness, "could not set the assets folder");
    return folder;
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) Broken("FuzzSupport", "could not open a file to write");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the condition so the file is closed even after a short write; it also
    // flushes, so a full disk may only show up here.
    if (std::fclose(file) != 0 || !written) Broken("FuzzSupport", "could not write a file");
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) Broken("FuzzSupport", "could not open a file to read");
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, count);
    std::fclose(file);
    return bytes;
}

void EchoLogIfAsked() {
    const char* asked = std::getenv("FERROX_FUZZ_LOG");
    // Unset, empty and exactly "0" all mean off; other values turn the echo on.
    if (asked == nullptr || *asked == '\0' || std::string_view(asked) == "0") return;
    Veltra::Log::Subscribe([](const Veltra::LogMessage& line) {
        std::fprintf(stderr, "%s: %s\n", std::string(Veltra::LogTypeName(line.type)).c_str(), line.message.c_str());
    });
}

}  // namespace Ferrox::Fuzz
