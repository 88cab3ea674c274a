#pragma once
// The boot component of the first scene. On creation it keeps its parent, and everything
// under it (the game's persistent components), alive across scene loads. At start, once
// every component of the first scene exists and has registered itself, it sets the game up
// in five phases, always in this order:
//   1. data: LocalDb loads the save or makes defaults, and publishes the five records;
//   2. listeners: AnalyticsController, so that it hears the first level's start;
//   3. level flow: LevelsController gets the levels record (and loads the first level),
//      then UpgradesController;
//   4. user interface: ScreensController;
//   5. services: AdController, InternetConnectionController.
// Each phase looks its components up with itself as the caller and the not-found warning
// on: a component that is not registered is skipped with that warning and the boot goes on.
// Every component but the database and LevelsController is reached through the IBootSetup
// key it registers, so the boot needs nothing of them but their names.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Ferrox {

class LocalDb;

class GameStart final : public Veltra::Component {
public:
    void Awake() override;
    void Start() override;

private:
    void SetupData();
    void RegisterMoneyButtons();
    void SetupListeners();
    void SetupLevelFlow();
    void SetupInterface();
    void SetupServices();
    template <typename Component>
    void SetupRegistered();

    Veltra::Handle<LocalDb> localDb_;
};

}  // namespace Ferrox
