// The screens file (assets/ui/ScreensConfig.json), checked against the shipped reward
// offer as the game checks it.

#include "FuzzSupport.h"
#include "progression/ButtonsResultConfig.h"
#include "ui/ScreensConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Ferrox::ScreensConfig;
    // Runs once, on the first input: the rewards are loaded a single time and every later input is
    // checked against the same offer.
    static const Ferrox::ButtonsResultConfig rewards = [] {
        Ferrox::Fuzz::EchoLogIfAsked();
        return Ferrox::ButtonsResultConfig::Load();
    }();
    const auto config = ScreensConfig::FromText(Ferrox::Fuzz::Bytes(data, size), ScreensConfig::ResourcePath, rewards);
    // A refused input is a normal outcome; the checks below bind only a configuration that loaded.
    if (!config) return 0;
    for (const auto& screen : config->ScreensTemplates())
        if (screen.templateName.empty()) Ferrox::Fuzz::Broken("ScreensConfigFuzz", "a loaded screen has no template");
    // The results are dropped, so this only exercises the lookup for these four kinds.
    for (Ferrox::ScreenKind kind :
         {Ferrox::ScreenKind::MainMenu, Ferrox::ScreenKind::Game, Ferrox::ScreenKind::Win, Ferrox::ScreenKind::Lose})
        (void)config->Find(kind);
    return 0;
}
