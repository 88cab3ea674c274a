#pragma once
// One session is one stretch of play in a level, from a start (or continue) to a win or a
// loss. At every start each weapon of the current mecha gets its full ammunition, copied
// from the weapon statistics into the player record, and a fresh weapon panel shows it.
// Every shot spends from the copy; a weapon that reaches 0 is greyed and the session moves
// to the first weapon that still has some. When none has, AmmoEmptyCallback is raised,
// once, and the level's lose routine takes over.
//
// Tapping a weapon's button switches the mecha to it (the same weapon: the mecha stays and
// is activated again). The weapon in use when a session ends is the one the next starts
// with, as it stays in the player record.
//
// The session's subscriptions (the panel's, the ammunition's) end with it, and with the
// next session start.

#include <memory>

#include "core/Callback.h"
#include "core/CallbackView.h"
#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "data/containers/OrderedMap.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Ferrox {
struct PlayerDb;
}

namespace Ferrox::Weapons {

class PlayerLoader;
class WeaponViewController;

class SessionManager final : public Veltra::Component {
public:
    CallbackView<> AmmoEmptyCallback() { return CallbackView<>(ammoEmptyCallback_); }

    // Once per level: places the record's current mecha and weapon.
    void Setup(PlayerLoader& playerLoader);
    void StartSession();
    void CompleteSession();

    // In the order the weapons were added at the session's start.
    const General::OrderedMap<WeaponType, WeaponState>& WeaponStates() const { return weaponStatesByTypes_; }

private:
    void SetupWeaponView();
    void HandleChangeAmmoAmount(WeaponType weaponType);
    void ChangePlayerWeapon(WeaponType newWeaponType);
    void ImmediateChangePlayerWeapon();
    void SetButtonState(WeaponType weaponType, WeaponState weaponState);

    General::Callback<> ammoEmptyCallback_;
    Veltra::Handle<WeaponViewController> weaponViewController_;
    Veltra::Handle<PlayerLoader> playerLoader_;
    std::shared_ptr<PlayerDb> playerDb_;
    General::OrderedMap<WeaponType, WeaponState> weaponStatesByTypes_;
    General::ScopedSubscription weaponTypeChanges_;
    General::ScopedSubscription ammoChanges_;
};

}  // namespace Ferrox::Weapons
