#pragma once
// The game database: owns ProjectData, loads it at boot, publishes its five records in the
// registry and saves them when the application goes to the background.
//
// On creation it registers itself (SetMode::None). InitData, called once by the boot:
//   1. loads ProjectData through the save/load service; "loaded data" is logged on success;
//      otherwise the five records are new ones with their defaults (the service has already
//      said why; a missing file on a first run says nothing); a loaded save's numbers are
//      brought within what the game can use (SavedNumbers), and when any had to change, a
//      copy of the file as it was goes aside (veltraconfig.slsy.corrupt-<time>) before the
//      next save replaces it, with one warning naming the file, the numbers and the copy;
//   2. registers the records, in this order: LevelsDb, PlayerDb, RewardedDb, UpgradeDb,
//      TutorialDb, each under its own type with SetMode::Force, replacing what an earlier
//      boot left there.
// From then on the records exist for the rest of the run and are never replaced; everyone
// reads and writes their fields through the registry, and the next save writes what they
// hold.
//
// Saving happens at each pause (OnApplicationPause(true)) and whenever the game calls Save
// (the level flow at each level end, after purchases and rewards). Save before InitData
// writes nothing, so an existing save is never replaced by empty records. The save file is
// replaced atomically, so a failed save leaves the previous one whole. A failing save is
// said once as a warning; the saves that fail after it only count, until one succeeds again
// and says how many failed, so a full disk does not fill the console.

#include <string>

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

    // Writes the records now. False when the write failed (nothing is written before
    // InitData, which counts as success: there is nothing of this run to lose yet).
    bool Save();
    // Whether the last save that was tried failed: what the file holds is older than the
    // records then.
    bool LastSaveFailed() const { return failedSaves_ > 0; }
    int FailedSavesInARow() const { return failedSaves_; }

    // A copy, sharing the records.
    Ferrox::ProjectData ProjectData() const { return projectData_; }

private:
    void InitDefaultData();
    void KeepUnclamped(const std::string& changes);
    void RegisterRecords();

    Ferrox::ProjectData projectData_;
    bool initialised_ = false;
    int failedSaves_ = 0;
};

}  // namespace Ferrox
