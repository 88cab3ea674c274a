// The files under assets/Mechas/: each input goes through both readers, the shooting
// settings of one mecha template and the table of templates, since a mutation of either
// form may well land in the other's.

#include <cmath>

#include "FuzzSupport.h"
#include "combat/CombatNames.h"
#include "combat/PlayerTemplatesInfo.h"
#include "combat/ShootingSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Ferrox::Weapons;
    static const bool ready = (Ferrox::Fuzz::EchoLogIfAsked(), true);
    (void)ready;
    const std::string_view text = Ferrox::Fuzz::Bytes(data, size);

    const auto settings = ShootingSettings::FromText(text, "Mechas/Fuzz");
    if (settings && !(settings->timeBetweenShoot >= 0.0f && std::isfinite(settings->timeBetweenShoot)))
        Ferrox::Fuzz::Broken("MechaFilesFuzz", "loaded settings fire at no usable interval");

    if (const auto table = PlayerTemplatesInfo::FromText(text, PlayerTemplatesInfo::ResourcePath)) {
        for (Ferrox::MechaType mecha : Ferrox::Weapons::AllMechaTypes)
            for (Ferrox::WeaponType weapon : Ferrox::Weapons::AllWeaponTypes) (void)table->Find(mecha, weapon);
    }
    return 0;
}
