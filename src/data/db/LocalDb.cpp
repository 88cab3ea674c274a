#include "data/db/LocalDb.h"

#include <string>

#include "core/mediator/MC.h"
#include "data/db/SavedNumbers.h"
#include "data/saveload/SLComponent.h"
#include "platform/system/Log.h"

namespace Ferrox {

using General::Mediator::MC;
using General::Mediator::SetMode;

void LocalDb::Awake() { MC::Instance().Add(this, SetMode::None); }

void LocalDb::InitData() {
    if (initialised_) {
        Veltra::Log::Warning("LocalDb: InitData runs once per run; the records already exist and stay.");
        return;
    }
    if (General::SLComponent::Instance().TryLoad(projectData_)) {
        Veltra::Log::Info("loaded data");
        // The reader fills in a record the file lacks; this only guards against a loader
        // that one day does not.
        projectData_.CreateMissingRecords();
        SavedNumbers::Clamp(projectData_);
    } else {
        InitDefaultData();
    }
    RegisterRecords();
    initialised_ = true;
}

void LocalDb::OnApplicationPause(bool paused) {
    if (paused) {
        Save();
    }
}

bool LocalDb::Save() {
    if (!initialised_) {
        return true;
    }
    if (!General::SLComponent::Instance().TrySave(projectData_)) {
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

void LocalDb::InitDefaultData() { projectData_ = Ferrox::ProjectData::Defaults(); }

void LocalDb::RegisterRecords() {
    MC::Instance().Add(projectData_.levelsDb, SetMode::Force);
    MC::Instance().Add(projectData_.playerDb, SetMode::Force);
    MC::Instance().Add(projectData_.rewardedDb, SetMode::Force);
    MC::Instance().Add(projectData_.upgradeDb, SetMode::Force);
    MC::Instance().Add(projectData_.tutorialDb, SetMode::Force);
}

}  // namespace Ferrox
