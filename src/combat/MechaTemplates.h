#pragma once
// The nine mecha templates, "Mecha" + size + weapon ("MechaSmallMinigun" ...
// "MechaLargeRocket"), and the six sleeve templates the pool's list names
// ("CannonSleeve01" ... "MinigunSleeve03").
//
// A mecha's root carries its model (MechaModel), its PlayerAnimatorController on the
// model's animator, its shooting controller (two-armed where the model fires in pairs)
// with the settings of assets/Mechas/<name>.json and the model's anchors, and its Player.
// A mecha whose settings do not load gets no template, which the loader then reports.

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox::Weapons {

class MechaTemplates {
public:
    MechaTemplates() = delete;

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox::Weapons
