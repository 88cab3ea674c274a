#pragma once
// A component of the first scene, without fields or behaviour of its own.

#include "platform/core/Component.h"

namespace Ferrox {

class ConfigsDb final : public Veltra::Component {};

}  // namespace Ferrox
