// The ad settings (assets/Services/Advertisement.json). The reader takes a resource path,
// so each input is written as that resource in an assets folder of the harness's own; it
// also asks the engine's settings for the SDK key, so one engine lives for the whole run.
// Settings that load have both rates in seconds above 0.

#include <cmath>
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/core/Engine.h"
#include "services/AdvertisementSettings.h"

namespace {

const std::filesystem::path& InputFile() {
    static const std::filesystem::path file = [] {
        Ferrox::Fuzz::EchoLogIfAsked();
        const std::filesystem::path assets = Ferrox::Fuzz::UseOwnAssetsFolder("ads");
        std::filesystem::create_directories(assets / "Services");
        return assets / (std::string(Ferrox::LumarineData::ResourcePath) + ".json");
    }();
    return file;
}

Veltra::Engine& TheEngine() {
    static Veltra::Engine engine([] {
        Veltra::EngineOptions options;
        options.dataPath = Ferrox::Fuzz::MakeScratchFolder("ads-data");
        return options;
    }());
    return engine;
}

bool IsRate(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = InputFile();
    TheEngine();
    Ferrox::Fuzz::WriteBytes(file, Ferrox::Fuzz::Bytes(data, size));
    const auto settings = Ferrox::AdvertisementSettings::Load();
    if (settings && (!IsRate(settings->bannerRefreshRate) || !IsRate(settings->invokeRepeatingInterstitialRate)))
        Ferrox::Fuzz::Broken("AdvertisementFuzz", "loaded settings have a rate that is no interval");
    return 0;
}
