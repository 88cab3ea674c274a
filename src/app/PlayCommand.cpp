#include "app/PlayCommand.h"

#include <fmt/core.h>

#include <memory>
#include "app/AutoplayBot.h"
#include "app/ExitCode.h"
#include "app/GameBoot.h"

#include "platform/ads/AdMediationStandIn.h"
#include "platform/core/Engine.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowedRunner.h"

namespace Ferrox {

// CLI11 keeps references to the members bound here and fills them during the parse, so this object
// must outlive it. The fallthrough lets options that play does not know, given after it, reach the
// parent app.
PlayCommand::PlayCommand(CLI::App& app) {
    play_ = app.add_subcommand("play", "The game in a window, from the main menu (--bot: the bot plays, you watch)");
    play_->fallthrough();
    play_->add_flag("--bot", bot_, "Let the bot play");
    play_->add_option("--skill", skill_, "How well the bot aims and how fast it drags, 0 to 1")
        ->check(CLI::Range(0.0f, 1.0f));
    play_->add_option("--screenshot", screenshot_, "Write the last frame to this PNG file and exit");
    play_->add_option("--frames", frames_, "Run this many frames and exit")->check(CLI::PositiveNumber);
    play_->add_option("--width", width_, "Window width")->check(CLI::Range(64, 8192));
    play_->add_option("--height", height_, "Window height")->check(CLI::Range(64, 8192));
    play_->add_option("--ads-fill", adsFill_, "Share of ad loads that get an ad, 0 to 1")
        ->check(CLI::Range(0.0f, 1.0f));
    play_->add_flag("--ads-fail-load", adsFailLoad_, "Every ad load fails");
    play_->add_flag("--ads-fail-show", adsFailShow_, "Every ad show fails");
    play_->add_option("--ads-init", adsInit_, "How the ad SDK starts: succeed, fail or never")
        ->check(CLI::IsMember({"succeed", "fail", "never"}));
}

void PlayCommand::UseAds(Veltra::Engine& engine) const {
    Veltra::AdStandInSettings ads = Veltra::AdStandInSettings::FromSettings(engine.GetSettings());
    // Being optional, the rate tells a flag left out from a given 0: --ads-fill 0 replaces the
    // settings' rate with 0.
    if (adsFill_) ads.fillRate = *adsFill_;
    // The failure flags can only switch a failure on; one that the settings ask for stays on
    // without the flag.
    ads.failLoad = ads.failLoad || adsFailLoad_;
    ads.failShow = ads.failShow || adsFailShow_;
    // Without --ads-init the text is empty, none of the three matches, and the settings' start
    // stays.
    if (adsInit_ == "succeed") ads.start = Veltra::AdStandInSettings::Start::Succeed;
    if (adsInit_ == "fail") ads.start = Veltra::AdStandInSettings::Start::Fail;
    if (adsInit_ == "never") ads.start = Veltra::AdStandInSettings::Start::Never;
    engine.SetAds(
        std::make_unique<Veltra::AdMediationStandIn>(engine.GetWorld(), ads, engine.GetRandom().InitialSeed()));
}

int PlayCommand::Run(const AppOptions& options) const {
    Veltra::Screen::Reset();
    Veltra::Screen::SetSize(width_, height_);
    Veltra::Engine engine(options.ToEngineOptions());
    AutoplayBot bot(options.ResolvedSeed(), skill_);
    GameBoot::AssumeOnline(engine);
    UseAds(engine);
    if (!GameBoot::Start(engine)) {
        fmt::print(stderr, "ferrox play: the game could not start (see the lines above).\n");
        return ExitCode::Unusable;
    }
    Veltra::WindowedRunOptions run;
    run.window.title = "Ferrox";
    run.window.command = "ferrox play";
    run.window.width = width_;
    run.window.height = height_;
    // An explicit --frames wins. With --screenshot alone the run gets 600 frames, so that there is
    // a last one to write; with neither it stays 0.
    run.frames = frames_ == 0 && !screenshot_.empty() ? DefaultScreenshotFrames : frames_;
    run.screenshot = screenshot_;
    if (bot_) {
        run.input = &bot.Input();
        // The callback refers to the local bot and engine, so it must not be used after this
        // method returns.
        run.beforeFrame = [&bot, &engine] { bot.BeforeFrame(engine); };
    }
    const Veltra::WindowedRunResult result = Veltra::WindowedRunner::Run(engine, run);
    if (!result.error.empty()) fmt::print(stderr, "ferrox play: {}\n", result.error);
    // Tested before the error text, so a window that never opened gives NoDisplay even when an
    // error was also reported.
    if (!result.opened) return ExitCode::NoDisplay;
    if (!result.error.empty()) return ExitCode::Unusable;
    for (const AutoplayLevelRecord& record : bot.Finished())
        fmt::print("level {} {}: {} in {} tries\n", record.level, record.scene, record.result, record.tries);
    if (result.screenshotWritten) fmt::print("ferrox play: wrote {} ({} frames)\n", screenshot_, result.frames);
    return ExitCode::Done;
}

}  // namespace Ferrox
