#pragma once
// The result screen of a lost level: the result screen with its own heading and rewards,
// without the level's number and the confetti.

#include "ui/ResultScreen.h"

namespace Ferrox {

class LoseScreen final : public ResultScreen {};

}  // namespace Ferrox
