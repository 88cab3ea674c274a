#pragma once
// What the reader harnesses share: a scratch folder that goes away at exit, an assets
// folder of their own (so that a reader that only takes a resource path can be handed the
// fuzzed bytes as a file), and the one way a harness reports a broken promise.
//
// The engine log has no handler unless someone subscribes one, so the readers' many
// warnings cost a formatted string and nothing else. FERROX_FUZZ_LOG=1 prints them, for
// reading what a saved input does.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Ferrox::Fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Aborts with the harness's name and the promise that broke, so that libFuzzer keeps the input.
[[noreturn]] void Broken(std::string_view harness, std::string_view what);

// A fresh folder in memory when the system has /dev/shm, removed when the process exits
// normally. Call once per process; each call makes another.
std::filesystem::path MakeScratchFolder(std::string_view harness);

// Points the game's resources at a folder of the harness's own (made by MakeScratchFolder)
// and gives it. Resources::Folder() reads the variable at every call, so this must happen
// before the first reader runs and never again.
std::filesystem::path UseOwnAssetsFolder(std::string_view harness);

// The shipped assets folder, whatever UseOwnAssetsFolder has done since.
std::filesystem::path ShippedAssetsFolder();

// Plain stdio: what is under test is the reader, not the durable writer.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& path);

// Prints the log when FERROX_FUZZ_LOG is set; a no-op otherwise. Call once.
void EchoLogIfAsked();

}  // namespace Ferrox::Fuzz
