// Feeds arbitrary bytes to the game's own save loader and checks what it makes of them.
//
// Each input is tried twice: as the save file itself, and as the JSON text inside a save
// file (encoded the way the game encodes it), so that mutations reach the record reader as
// well as the decoder. Whatever the bytes, the loader must not crash, must leave the file as
// it found it or (when it cannot use it) set it aside whole as a ".corrupt-" copy, must give
// either no records (a failed load) or all five, and a loaded state must write and read back
// to the very same text.
//
// Run it with `make fuzz FUZZ_TARGET=savefile`.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "data/db/ProjectData.h"
#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/JsonSerializer.h"
#include "data/saveload/SLPath.h"
#include "data/saveload/SaveLoadSystem.h"

namespace {

using General::SaveLoad::JsonSerializer;

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "SaveFileFuzz: %s\n", what);
    std::abort();
}

const std::filesystem::path& SaveFile() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path folder = Ferrox::Fuzz::MakeScratchFolder("savefile");
        General::SaveLoad::SLPath::SetDataPath(folder);
        return folder / Ferrox::ProjectData::FileName;
    }();
    return file;
}

// Plain stdio: the loader is what is under test, not the durable writer.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        Broken("could not write the save file");
    }
    std::fclose(file);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        Broken("a file is gone after a load");
    }
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.append(buffer, count);
    }
    std::fclose(file);
    return bytes;
}

// The one ".corrupt-" copy beside the save (each input's copy is removed after its check).
std::filesystem::path SetAsideCopy() {
    const std::string prefix = SaveFile().filename().string() + ".corrupt-";
    for (const auto& entry : std::filesystem::directory_iterator(SaveFile().parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) return entry.path();
    }
    Broken("the save file is gone after a load, and no copy was set aside");
}

void CheckLoadedState(Ferrox::ProjectData& data) {
    if (!data.HasAllRecords()) {
        Broken("a successful load left a record missing");
    }
    const std::string text = JsonSerializer::Write(data).dump();
    Ferrox::ProjectData again;
    std::string error;
    if (!JsonSerializer::Read(nlohmann::ordered_json::parse(text), again, &error)) {
        Broken("a loaded state does not read back");
    }
    if (JsonSerializer::Write(again).dump() != text) {
        Broken("a loaded state reads back different");
    }
    General::SaveLoad::BinaryEncryption encryption;
    std::string decoded;
    if (!encryption.Decode(encryption.Encode(text), decoded) || decoded != text) {
        Broken("a loaded state's text does not survive its encoding");
    }
}

void LoadSaveFile(std::string_view bytes) {
    WriteFile(SaveFile(), bytes);
    // A fresh service each time: nothing remembered from one input may help the next.
    General::SaveLoad::SaveLoadSystem service;
    Ferrox::ProjectData data = Ferrox::ProjectData::Defaults();
    const bool loaded = service.TryLoad(data);
    if (!std::filesystem::exists(SaveFile())) {
        // Set aside: the copy must hold the bytes as they were, and the load must have failed.
        const std::filesystem::path copy = SetAsideCopy();
        if (loaded || ReadFile(copy) != bytes) {
            Broken("a save set aside was not kept whole, or was set aside after a good load");
        }
        std::filesystem::remove(copy);
    } else if (ReadFile(SaveFile()) != bytes) {
        Broken("the load changed the save file");
    }
    if (!loaded) {
        if (data.levelsDb != nullptr || data.playerDb != nullptr || data.upgradeDb != nullptr ||
            data.rewardedDb != nullptr || data.tutorialDb != nullptr) {
            Broken("a failed load left records behind");
        }
        return;
    }
    CheckLoadedState(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LoadSaveFile(bytes);
    LoadSaveFile(General::SaveLoad::BinaryEncryption().Encode(bytes));
    return 0;
}
