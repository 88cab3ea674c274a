#pragma once
// The result screen of a won level: "LVL {n} complete" (n the level just won, counted from
// 1) and confetti over the result screen.

#include "platform/core/Handle.h"
#include "platform/ui/Text.h"
#include "ui/ResultScreen.h"
#include "widgets/ConfettiAnimation.h"

namespace Ferrox {

class WinScreen final : public ResultScreen {
public:
    // Authored.
    Veltra::Handle<Veltra::Text> levelText;
    Veltra::Handle<ConfettiAnimation> confettiAnimation;

    void Setup() override;
};

}  // namespace Ferrox
