#include "app/LevelCheckCommand.h"

#include <filesystem>
#include <optional>

#include <fmt/core.h>

#include "app/ExitCode.h"
#include "app/LevelInterfaceCheck.h"
#include "destruction/LevelCheck.h"
#include "destruction/LevelList.h"
#include "platform/system/Resources.h"
#include "platform/system/Storage.h"

namespace Ferrox {

namespace {

// The file's resource path ("levels/cat") when it lies in the assets folder, else its
// path as given without the extension, so that what is printed is what the designer typed.
std::string ResourcePathOf(const std::filesystem::path& file) {
    return Veltra::Resources::ResourcePathOfFile(file).value_or(
        std::filesystem::path(file).replace_extension().generic_string());
}

const char* KindName(LevelFinding::Kind kind) { return kind == LevelFinding::Kind::Error ? "error" : "warning"; }

}  // namespace

LevelCheckCommand::LevelCheckCommand(CLI::App& level)
    : check_(level.add_subcommand("check", "Report what is wrong or doubtful in level files")) {
    check_->add_option("FILE", files_, "Level files (assets/levels/NAME.json)")->required();
}

int LevelCheckCommand::Run(const AppOptions& options) const {
    std::string listError;
    const std::optional<LevelList> list = LevelList::Load(listError);
    // Without the list the names cannot be compared; the files are still checked.
    if (!list) fmt::print("error: {}\n", listError);
    int withErrors = 0;
    int withWarnings = 0;
    for (const std::string& file : files_) {
        const std::optional<std::string> text = Veltra::Storage::ReadAllText(file);
        if (!text) {
            fmt::print("{}: error: the file cannot be read\n", file);
            ++withErrors;
            continue;
        }
        const std::string resourcePath = ResourcePathOf(file);
        std::vector<LevelFinding> findings = LevelCheck::Check(*text, resourcePath, list ? &*list : nullptr);
        // The game is booted on the level only when the file itself is sound.
        if (!LevelCheck::HasError(findings)) {
            for (LevelFinding& finding : LevelInterfaceCheck::Check(options, resourcePath)) findings.push_back(std::move(finding));
        }
        for (const LevelFinding& finding : findings) fmt::print("{}: {}: {}\n", file, KindName(finding.kind), finding.text);
        if (findings.empty()) fmt::print("{}: fine\n", file);
        if (LevelCheck::HasError(findings))
            ++withErrors;
        else if (!findings.empty())
            ++withWarnings;
    }
    fmt::print("{} checked: {} with errors, {} with warnings only\n", files_.size(), withErrors, withWarnings);
    return withErrors > 0 || !list ? ExitCode::Unusable : ExitCode::Done;
}

}  // namespace Ferrox
