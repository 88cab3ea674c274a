#pragma once
// The game database: owns ProjectData, loads it at boot, publishes its five records in the
// registry and saves them when the application goes to the background.
//
// On creation it registers itself (SetMode::None). InitData, called once by the boot:
//   1. loads ProjectData through the save/load service; "loaded data" is logged on success;
//      otherwise the five records are new ones with their defaults (the service has already
//      said why; a missing file on a first run says nothing); a loaded save's numbers are
//      brought within what the game can use (SavedNumbers);
//   2. registers the records, in this order: LevelsDb, PlayerDb, RewardedDb, UpgradeDb,
//      TutorialDb, each under its own type with SetMode::Force, replacing what an earlier
//      boot left there.
// From then on the records exist for the rest of the run and are never replaced; everyone
// reads and writes their fields through the registry, and the next save writes what they
// hold.
//
// Saving happens at each pause (OnApplicationPause(true)) and only then. A pause before
// InitData writes nothing, so an existing save is never replaced by empty records. A save
// that fails is reported as a warning and simply tried again at the next pause; the save
// file is replaced atomically, so a failed save leaves the previous one whole.

#include "core/mediator/ISingleComponent.h"
#include "data/db/ProjectData.h"
#include "platform/core/Component.h"

namespace Ferrox {

class LocalDb final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void InitData();
    bool IsInitialised() const { return initialised_; }

    // A copy, sharing the records.
    Ferrox::ProjectData ProjectData() const { return projectData_; }

private:
    void InitDefaultData();
    void RegisterRecords();

    Ferrox::ProjectData projectData_;
    bool initialised_ = false;
};

}  // namespace Ferrox
