/*
 * Loads the game's records once at boot, or creates default ones, then publishes them in the
 * registry and writes them back on pause or on request. The registry is given the same record
 * objects that this component holds, so changes made elsewhere are in the next save without being
 * handed back. Saving does nothing until InitData has finished.
 */
#include "data/db/LocalDb.h"

#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/mediator/MC.h"
#include "data/db/SavedNumbers.h"
#include "data/saveload/SLComponent.h"
#include "data/saveload/SLPath.h"
#include "platform/system/DamagedFile.h"
#include "platform/system/Log.h"

namespace Ferrox {

using General::Mediator::MC;
using General::Mediator::SetMode;

void LocalDb::Awake() { MC::Instance().Add(this, SetMode::None); }

void LocalDb::InitData() {
    // A second load would put the file's older state over changes made during this run.
    if (initialised_) {
        Veltra::Log::Warning("LocalDb: InitData runs once per run; the records already exist and stay.");
        return;
    }
    if (General::SLComponent::Instance().TryLoad(projectData_)) {
        Veltra::Log::Info("loaded data");
        // The reader fills in a record the file lacks; this only guards against a loader
        // that one day does not.
        projectData_.CreateMissingRecords();
        // Clamp changes only the records in memory and answers with a description of what it
        // changed, empty when nothing did. The file still holds the original numbers at this
        // point, so the copy has to be made before any save.
        if (const std::string changes = SavedNumbers::Clamp(projectData_); !changes.empty()) KeepUnclamped(changes);
    } else {
        InitDefaultData();
    }
    // Registered only after loading and clamping, so whoever looks up a record gets its final
    // object and usable numbers.
    RegisterRecords();
    initialised_ = true;
}

void LocalDb::OnApplicationPause(bool paused) {
    // Coming back from a pause writes nothing. A failed save is not reported to the caller here,
    // but Save counts it.
    if (paused) {
        Save();
    }
}

bool LocalDb::Save() {
    if (!initialised_) {
        return true;
    }
    if (!General::SLComponent::Instance().TrySave(projectData_)) {
        // Only the step from 0 to 1 warns. Two failures and then a success log one warning here
        // and one below that says "after 2 failed saves."
        if (++failedSaves_ == 1) {
            Veltra::Log::Warning(
                "LocalDb: the game could not be saved; it is tried again at the next save, and further failures "
                "are counted, not repeated.");
        }
        return false;
    }
    if (failedSaves_ > 0) {
        Veltra::Log::Warning("LocalDb: the game is saved again, after " + std::to_string(failedSaves_) +
                             (failedSaves_ == 1 ? " failed save." : " failed saves."));
    }
    failedSaves_ = 0;
    return true;
}

// The next save writes the clamped numbers over the file; the numbers the player had may be
// worth more to them (or to whoever answers their mail) than the ones the game could use.
void LocalDb::KeepUnclamped(const std::string& changes) {
    const std::filesystem::path file = General::SaveLoad::SLPath::GetPath(ProjectData::FileName);
    // An empty result means that the copy failed; that only changes the wording of the warning,
    // and the boot goes on.
    const std::optional<std::filesystem::path> copy = Veltra::DamagedFile::CopyAside(file, "corrupt");
    Veltra::Log::Warning(fmt::format("LocalDb: the save '{}' held numbers the game cannot use: {}; {}.", file.string(),
                                     changes,
                                     copy ? fmt::format("the file as it was is kept as '{}'", copy->string())
                                          : std::string("no copy of it as it was could be kept")));
}

// Replaces the whole object, so nothing a failed load may have left in it survives.
void LocalDb::InitDefaultData() { projectData_ = Ferrox::ProjectData::Defaults(); }

void LocalDb::RegisterRecords() {
    MC::Instance().Add(projectData_.levelsDb, SetMode::Force);
    MC::Instance().Add(projectData_.playerDb, SetMode::Force);
    MC::Instance().Add(projectData_.rewardedDb, SetMode::Force);
    MC::Instance().Add(projectData_.upgradeDb, SetMode::Force);
    MC::Instance().Add(projectData_.tutorialDb, SetMode::Force);
}

}  // namespace Ferrox
