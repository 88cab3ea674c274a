#pragma once
// A four-finger hold toggles the performance panel: limitTouches frames with exactly four
// fingers down (not necessarily in a row; frames with another count neither count nor
// reset) flip it. While the debug menu is switched on, the same hold opens or closes it.
// Its object survives level loads.

#include "platform/core/Component.h"

namespace General {

class KelmRuntime final : public Veltra::Component {
public:
    int limitTouches = 100;

    void Awake() override;
    void Update() override;

    bool KelmState() const { return kelmState_; }

private:
    bool kelmState_ = false;
    int currentToushes_ = 0;
};

}  // namespace General
