// Whether the files left the game playable: every mecha's template, a pool for every
// bullet kind and the coins, and the four screens.

#include "flow/GameReadiness.h"

#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/CombatNames.h"
#include "framework/pool/PooledObjectsInfo.h"
#include "platform/core/TemplateLibrary.h"
#include "support/EngineFixture.h"
#include "ui/ScreenKind.h"
#include "ui/ScreensConfig.h"

namespace Ferrox::Testing {
namespace {

using ObjectPool::PooledObjectType;

struct ReadinessCase {
    const char* name;
    // The mecha left without a template, or nullptr.
    const char* missingMecha;
    // The pooled kind left out of the list, and the one whose entry names no template.
    PooledObjectType unlisted;
    PooledObjectType withoutTemplate;
    // The screen left out of the screens list, and the one whose entry names no template.
    std::optional<ScreenKind> unlistedScreen;
    std::optional<ScreenKind> screenWithoutTemplate;
    // Part of the problem; empty for a playable game.
    const char* problem;
};

class GameReadinessTest : public Veltra::Testing::EngineFixture, public testing::WithParamInterface<ReadinessCase> {};

// "None" for the two kinds above: the list below holds the kinds up to Money, never this one.
constexpr PooledObjectType Nothing = PooledObjectType::DamageSignalBox;
// "None" for the two screens: every screen listed, each with its template.
constexpr std::optional<ScreenKind> NoScreen = std::nullopt;

TEST_P(GameReadinessTest, NamesWhatTheFilesLeftMissing) {
    Veltra::TemplateLibrary& templates = GetEngine().GetTemplates();
    for (const MechaType mecha : Weapons::AllMechaTypes)
        for (const WeaponType weapon : Weapons::AllWeaponTypes)
            if (const std::string name = Weapons::MechaTemplateName(mecha, weapon);
                !GetParam().missingMecha || name != GetParam().missingMecha)
                templates.Register(name, [](Veltra::SceneObject&) {});
    templates.Register("Pooled", [](Veltra::SceneObject&) {});
    ObjectPool::PooledObjectsInfo pools;
    for (int kind = 0; kind <= static_cast<int>(PooledObjectType::Money); ++kind) {
        const auto type = static_cast<PooledObjectType>(kind);
        if (type != GetParam().unlisted)
            pools.list.push_back({type, type == GetParam().withoutTemplate ? "Gone" : "Pooled", 1, true});
    }

    templates.Register("Screen", [](Veltra::SceneObject&) {});
    ScreensConfig screens;
    for (const ScreenKind kind : {ScreenKind::MainMenu, ScreenKind::Game, ScreenKind::Win, ScreenKind::Lose})
        if (kind != GetParam().unlistedScreen)
            screens.screensTemplates.push_back(
                {kind, kind == GetParam().screenWithoutTemplate ? "Gone" : "Screen", {}});

    const std::string problem = GameReadiness::Problem(templates, pools, screens);

    if (*GetParam().problem == '\0')
        EXPECT_EQ(problem, "");
    else
        EXPECT_THAT(problem, testing::HasSubstr(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameReadinessTest,
    testing::Values(ReadinessCase{"Playable", nullptr, Nothing, Nothing, NoScreen, NoScreen, ""},
                    ReadinessCase{"AMechaFileRefused", "MechaMediumRocket", Nothing, Nothing, NoScreen, NoScreen,
                                  "the mecha MechaMediumRocket has no template (its file Mechas/MechaMediumRocket.json "
                                  "was refused)"},
                    ReadinessCase{"ABulletKindUnlisted", nullptr, PooledObjectType::RocketBullet02, Nothing, NoScreen,
                                  NoScreen, "has no usable entry for RocketBullet02"},
                    ReadinessCase{"TheCoinsTemplateMissing", nullptr, Nothing, PooledObjectType::Money, NoScreen,
                                  NoScreen, "has no usable entry for Money"},
                    ReadinessCase{"TheMenuUnlisted", nullptr, Nothing, Nothing, ScreenKind::MainMenu, NoScreen,
                                  "the screens list ui/ScreensConfig.json has no usable entry for MainMenuScreen"},
                    ReadinessCase{"AResultScreenUnlisted", nullptr, Nothing, Nothing, ScreenKind::Lose, NoScreen,
                                  "the screens list ui/ScreensConfig.json has no usable entry for LoseScreen"},
                    ReadinessCase{"AScreenTemplateMissing", nullptr, Nothing, Nothing, NoScreen, ScreenKind::Win,
                                  "the screens list ui/ScreensConfig.json has no usable entry for WinScreen"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
