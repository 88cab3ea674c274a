// The ferrox command: the game, its headless runner and its tools.

#include <filesystem>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "app/AutoplayCommand.h"
#include "app/EventsCommand.h"
#include "app/LevelCommand.h"
#include "app/ExitCode.h"
#include "app/PlayCommand.h"
#include "app/SaveCommand.h"
#include "app/ViewCommand.h"
#include "app/VoxelizeCommand.h"
#include "platform/core/Engine.h"
#include "platform/system/ApplicationInfo.h"
#include "platform/system/ConsoleLogSink.h"
#include "platform/system/Resources.h"
#include "platform/system/Settings.h"
#include "platform/system/Storage.h"
#include "platform/system/TerminationSignals.h"

namespace {

int RunInfo(const Ferrox::AppOptions& options) {
    Veltra::ApplicationInfo info(options.ResolvedDataDir());
    // As the engine decides it: the flag, or the setting when there is a settings file.
    const std::filesystem::path settingsFile = info.DataPath() / Veltra::Engine::SettingsFileName;
    const bool askedInSettings = Veltra::Storage::Exists(settingsFile) &&
                                 Veltra::Settings(settingsFile).GetInt(Veltra::Engine::MobilePlatformKey) == 1;
    info.SetMobilePlatform(info.IsMobilePlatform() || options.mobile || askedInSettings);
    fmt::print("{} {} (build {})\n", info.ProductName(), info.Version(), info.BuildId());
    fmt::print("Engine:      {}\n", info.EngineVersion());
    fmt::print("Platform:    {} ({})\n", info.Platform(), info.IsMobilePlatform() ? "mobile" : "desktop");
    fmt::print("Data folder: {}\n", info.DataPath().string());
    fmt::print("Assets:      {}\n", Veltra::Resources::Folder().string());
    if (options.seed)
        fmt::print("Seed:        {} (from --seed)\n", *options.seed);
    else
        fmt::print("Seed:        new each run (--seed N repeats a run)\n");
    return Ferrox::ExitCode::Done;
}

}  // namespace

int main(int argc, char** argv) {
    // From the first line on, so that a signal while the command line is read is kept too.
    Veltra::TerminationSignals::Install();
    Veltra::ConsoleLogSink console(Veltra::LogType::Warning);
    const Veltra::ApplicationInfo about;

    CLI::App app{about.ProductName() + ": a side-view mecha shooter.", "ferrox"};
    app.set_version_flag("--version", about.ProductName() + " " + about.Version());

    Ferrox::AppOptions options;
    app.add_option("--data-dir", options.dataDir, "Folder for the save file, settings and logs")
        ->envname("FERROX_DATA_DIR");
    // The environment variable is read here too, so that a folder that is not there is
    // refused the same way whichever of the two names it.
    app.add_option("--assets-dir", options.assetsDir, "Folder of the game's content (levels, pictures, settings)")
        ->envname(Veltra::Resources::FolderVariable)
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Seed of the random numbers, to repeat a run exactly");

    CLI::App* info = app.add_subcommand("info", "Print the version, the platform and the data folder");
    app.add_flag("--mobile", options.mobile, "Report a phone platform, as a phone build would");
    app.add_flag("--debug-menu", options.debugMenu,
                 "Switch the debug menu on (open it with F1 or a four-finger hold in a window)");
    Ferrox::AutoplayCommand autoplay(app);
    Ferrox::EventsCommand events(app);
    Ferrox::LevelCommand level(app);
    Ferrox::PlayCommand play(app);
    Ferrox::SaveCommand save(app);
    Ferrox::ViewCommand view(app);
    Ferrox::VoxelizeCommand voxelize(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, successfully; anything else is a wrong argument.
        return app.exit(error) == 0 ? Ferrox::ExitCode::Done : Ferrox::ExitCode::WrongArguments;
    }

    if (!options.assetsDir.empty()) Veltra::Resources::SetFolder(options.assetsDir);
    // The commands with a frame loop end on a terminate signal as on the window's close,
    // saving first; the others have nothing to save and end at once, as the system does.
    if (!autoplay.Parsed() && !play.Parsed() && !view.Parsed()) Veltra::TerminationSignals::Uninstall(true);

    if (info->parsed()) return RunInfo(options);
    if (autoplay.Parsed()) return autoplay.Run(options);
    if (events.Parsed()) return events.Run(options);
    if (level.Parsed()) return level.Run(options);
    if (play.Parsed()) return play.Run(options);
    if (save.Parsed()) return save.Run(options);
    if (view.Parsed()) return view.Run(options);
    if (voxelize.Parsed()) return voxelize.Run(options);
    fmt::print(stderr, "ferrox: no command given. Run with --help to see the commands.\n");
    return Ferrox::ExitCode::WrongArguments;
}
