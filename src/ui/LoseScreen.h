#pragma once
// The result screen of a lost level: the result screen with its own heading and rewards,
// without the level's number and the confetti, and with how close the try came beside the
// goal's bar: "87 % of 95 %", the progress the try reached and the target it needed.

#include "platform/core/Handle.h"
#include "platform/ui/Text.h"
#include "ui/ResultScreen.h"

namespace Ferrox {

class LoseScreen final : public ResultScreen {
public:
    // Authored.
    Veltra::Handle<Veltra::Text> closenessText;

    void Setup() override;
};

}  // namespace Ferrox
