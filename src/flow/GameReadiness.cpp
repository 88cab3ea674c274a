/*
 * Checks that the loaded files leave a playable game and words the first gap found as a message.
 * It looks at mechas, then pool entries, then screens, each time asking the template library
 * whether the named template exists. It changes nothing, so it can be asked again, but the
 * templates have to be registered first.
 */
#include "flow/GameReadiness.h"

#include <fmt/format.h>

#include "combat/CombatNames.h"
#include "framework/pool/PooledObjectsInfo.h"
#include "platform/core/TemplateLibrary.h"
#include "ui/ScreenKind.h"
#include "ui/ScreensConfig.h"

namespace Ferrox {

namespace {

using ObjectPool::PooledObjectType;

// What every shot and every swallowed cube takes from the pool.
constexpr PooledObjectType PooledNeeds[] = {PooledObjectType::CannonBullet01,  PooledObjectType::CannonBullet02,
                                            PooledObjectType::CannonBullet03,  PooledObjectType::MinigunBullet01,
                                            PooledObjectType::MinigunBullet02, PooledObjectType::MinigunBullet03,
                                            PooledObjectType::RocketBullet01,  PooledObjectType::RocketBullet02,
                                            PooledObjectType::RocketBullet03,  PooledObjectType::Money};

// The menu starts a level, the game screen holds the weapon panel, and a level ends only
// through its result screen.
constexpr ScreenKind ScreenNeeds[] = {ScreenKind::MainMenu, ScreenKind::Game, ScreenKind::Win, ScreenKind::Lose};

}  // namespace

std::string GameReadiness::Problem(const Veltra::TemplateLibrary& templates, const ObjectPool::PooledObjectsInfo& pools,
                                   const ScreensConfig& screens) {
    // Each pairing of mecha and weapon is a template of its own, so one refused file is enough to
    // fail the check.
    for (const MechaType mecha : Weapons::AllMechaTypes)
        for (const WeaponType weapon : Weapons::AllWeaponTypes)
            if (const std::string name = Weapons::MechaTemplateName(mecha, weapon); !templates.Has(name))
                return fmt::format("the mecha {} has no template (its file Mechas/{}.json was refused)", name, name);
    for (const PooledObjectType type : PooledNeeds) {
        const ObjectPool::ObjectInfo* info = pools.GetInfo(type);
        // The null test comes first because GetInfo may find no entry. An entry that names an
        // unknown template counts as missing too.
        if (info == nullptr || !templates.Has(info->templateName))
            return fmt::format("the pool list {} has no usable entry for {}",
                               "ObjectPooler/PooledObjectsInfoAsset.json", ObjectPool::NameOf(type));
    }
    // Only the first gap is reported: with both Win and Lose missing, the message names Win, and
    // Lose shows up once that is mended.
    for (const ScreenKind kind : ScreenNeeds) {
        const ScreensConfig::ScreenTemplate* entry = screens.Find(kind);
        if (entry == nullptr || !templates.Has(entry->templateName))
            return fmt::format("the screens list {}.json has no usable entry for {}", ScreensConfig::ResourcePath,
                               ScreenKindName(kind));
    }
    // An empty string is the answer for ready, so callers test for emptiness.
    return {};
}

}  // namespace Ferrox
