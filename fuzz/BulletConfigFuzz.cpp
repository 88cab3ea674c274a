// A projectile kind's file (assets/Bullets/<kind>.json) through the reader the pool uses.
// A kind that loads must be able to fly: its speed is a finite number above 0.

#include <cmath>

#include "FuzzSupport.h"
#include "combat/BulletConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Ferrox::Fuzz::EchoLogIfAsked(), true);
    (void)ready;
    const auto config = Ferrox::Weapons::BulletConfig::FromText(Ferrox::Fuzz::Bytes(data, size), "Bullets/Fuzz");
    if (config && !(config->Speed() > 0.0f && std::isfinite(config->Speed())))
        Ferrox::Fuzz::Broken("BulletConfigFuzz", "a loaded kind cannot fly");
    return 0;
}
