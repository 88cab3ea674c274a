#include "ui/ScreenTemplates.h"

#include <utility>

#include "combat/CombatHudTemplates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/World.h"
#include "platform/system/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "progression/ButtonsResultController.h"
#include "progression/RewardedButton.h"
#include "progression/UpgradeTemplates.h"
#include "progression/UpgradeViewController.h"
#include "ui/GameScreen.h"
#include "ui/LevelGoal.h"
#include "ui/LoseScreen.h"
#include "ui/MainMenuScreen.h"
#include "ui/WinScreen.h"
#include "widgets/ConfettiAnimation.h"
#include "widgets/CurrencyArea.h"
#include "widgets/DestructionProgressBar.h"
#include "widgets/FitToParent.h"
#include "widgets/FitWidthToParent.h"
#include "widgets/MultiplierCurrencyArea.h"
#include "widgets/SafeArea.h"
#include "widgets/TemplateParts.h"

namespace Ferrox {

namespace ScreenTemplateParts {

using Veltra::Color;
using Veltra::Image;
using Veltra::RectTransform;
using Veltra::SceneObject;
using Veltra::Vector2;

const Color Play{0.2f, 0.72f, 0.3f, 1.0f};
const Color Rewarded{0.98f, 0.68f, 0.12f, 1.0f};
const Color Neutral{0.16f, 0.55f, 0.95f, 1.0f};
const Color Pill{0.0f, 0.0f, 0.0f, 0.45f};
const Color Dim{0.02f, 0.03f, 0.08f, 0.62f};
const Color Glow{1.0f, 0.9f, 0.45f, 0.1f};
const Color Heading{1.0f, 0.86f, 0.3f, 1.0f};
const Color Track{0.0f, 0.0f, 0.0f, 0.5f};
const Color Progress{0.4f, 0.9f, 0.4f, 1.0f};
constexpr float Edge = 16.0f;
// The wallet's and the restart button's height, which the goal's pill between them shares.
constexpr float TopRowHeight = 64.0f;
constexpr Vector2 WalletSize{210.0f, TopRowHeight};
constexpr float GoalWidth = 520.0f;
constexpr float GoalMargin = Edge + WalletSize.x + 12.0f;
constexpr float TrackHeight = 16.0f;
// The pennant's pole stands this far into its picture (4 of 28 pixels).
constexpr float FlagPoleShare = 4.0f / 28.0f;
constexpr int RayCount = 12;

using TemplateParts::Element;
using TemplateParts::Sprite;

RectTransform& Stretched(SceneObject& parent, const char* name) {
    SceneObject& object = parent.GetWorld().CreateObject(name, &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.Stretch();
    return rect;
}

// Centred on its anchor point, unlike Element, which pins its own corner or edge there.
RectTransform& CentredElement(SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = Element(parent, name, anchor, position, size);
    rect.SetPivot({0.5f, 0.5f});
    return rect;
}

Veltra::Text& Label(SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                    float fontSize) {
    auto& text = CentredElement(parent, name, anchor, position, size).GetSceneObject().AddComponent<Veltra::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(Color::White());
    text.SetRaycastTarget(false);
    text.SetBestFit(true, fontSize * 0.5f, fontSize);
    text.SetEffect(Veltra::Text::Effect::Shadow, Color{0.0f, 0.0f, 0.0f, 0.5f}, {1.5f, -1.5f});
    return text;
}

Image& Panel(RectTransform& rect, Color color, bool catchesPointer = false) {
    Image& image = rect.GetSceneObject().AddComponent<Image>();
    image.SetSprite(Sprite("panel.png", 16.0f));
    image.SetType(Image::Type::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(catchesPointer);
    return image;
}

Image& Picture(SceneObject& parent, const char* name, const char* file, Vector2 anchor, Vector2 position,
               Vector2 size) {
    Image& image = CentredElement(parent, name, anchor, position, size).GetSceneObject().AddComponent<Image>();
    image.SetSprite(Sprite(file));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// The full-screen root with its fade, and the safe area inside it that holds the content.
template <typename Screen>
std::pair<Screen*, SceneObject*> Root(SceneObject& root) {
    root.AddComponent<RectTransform>().Stretch();
    // Hidden until the screen's first frame fades it in.
    auto& group = root.AddComponent<Veltra::CanvasGroup>();
    group.alpha = 0.0f;
    auto& screen = root.AddComponent<Screen>();
    screen.fader = group;
    RectTransform& safe = Stretched(root, "SafeArea");
    safe.GetSceneObject().AddComponent<SafeArea>();
    screen.content = safe;
    return {&screen, &safe.GetSceneObject()};
}

// A money pill: a coin and the amount, top right of the safe area.
CurrencyArea& Wallet(SceneObject& parent, Vector2 anchor, Vector2 position) {
    RectTransform& pill = Element(parent, "Wallet", anchor, position, WalletSize);
    Panel(pill, Pill);
    Picture(pill.GetSceneObject(), "Coin", "coin.png", {0.0f, 0.5f}, {38.0f, 0.0f}, {44.0f, 44.0f});
    Veltra::Text& text = Label(pill.GetSceneObject(), "Amount", {0.6f, 0.5f}, {0.0f, 0.0f}, {136.0f, 54.0f}, 38.0f);
    auto& area = pill.GetSceneObject().AddComponent<CurrencyArea>();
    area.currencyText = text;
    return area;
}

// A tinted rounded button with a label; its tint darkens while pressed.
DefaultButton& TextButton(SceneObject& parent, const char* name, const char* text, Vector2 anchor, Vector2 position,
                          Vector2 size, Color color, float fontSize) {
    RectTransform& rect = Element(parent, name, anchor, position, size);
    Image& face = Panel(rect, color, true);
    auto& control = rect.GetSceneObject().AddComponent<Veltra::Button>();
    control.SetTargetGraphic(&face);
    if (text) Label(rect.GetSceneObject(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.86f, fontSize).SetText(text);
    auto& button = rect.GetSceneObject().AddComponent<DefaultButton>();
    button.button = control;
    return button;
}

// The goal on a track that fills the element: the fill from the left, and at the target a
// notch across the track with a pennant on it and the target's figure just before it. The
// bar's component goes on the element.
DestructionProgressBar& GoalTrack(RectTransform& area, float height, float trackBottom) {
    SceneObject& object = area.GetSceneObject();
    RectTransform& track = Stretched(object, "Track");
    // Room on the right for the pennant of a target of 100 %.
    track.Stretch(0.0f, trackBottom, 18.0f, height - trackBottom - TrackHeight);
    Panel(track, Track);
    RectTransform& fill = Stretched(track.GetSceneObject(), "Fill");
    fill.SetAnchorMax({0.0f, 1.0f});
    Image& fillImage = Panel(fill, Progress);

    RectTransform& mark = CentredElement(track.GetSceneObject(), "Goal", {LevelGoal::DefaultTargetFraction, 0.5f}, {0.0f, 0.0f},
                                         {4.0f, TrackHeight + 10.0f});
    auto& notch = mark.GetSceneObject().AddComponent<Image>();
    notch.SetRaycastTarget(false);
    Image& flag = Picture(mark.GetSceneObject(), "Flag", "flag.png", {0.5f, 1.0f}, {0.0f, 0.0f}, {17.0f, 24.0f});
    flag.GetSceneObject().GetComponent<RectTransform>()->SetPivot({FlagPoleShare, 0.0f});
    flag.SetColor(Heading);
    Veltra::Text& figure = Label(mark.GetSceneObject(), "Target", {0.5f, 1.0f}, {0.0f, 0.0f}, {72.0f, 26.0f}, 22.0f);
    figure.GetSceneObject().GetComponent<RectTransform>()->SetPivot({1.0f, 0.0f});
    figure.GetSceneObject().GetComponent<RectTransform>()->SetAnchoredPosition({-4.0f, 0.0f});
    figure.SetAlignment({Veltra::HorizontalAlign::Right, Veltra::VerticalAlign::Middle});

    auto& bar = object.AddComponent<DestructionProgressBar>();
    bar.fill = fill;
    bar.fillGraphic = fillImage;
    bar.mark = mark;
    bar.targetText = figure;
    bar.fillColor = Progress;
    bar.reachedColor = Heading;
    return bar;
}

// The level's number and its goal in a pill at the top centre, between the corner buttons.
DestructionProgressBar& GoalPill(SceneObject& safe) {
    RectTransform& pill = Element(safe, "LevelGoal", {0.5f, 1.0f}, {0.0f, -Edge}, {GoalWidth, TopRowHeight});
    Panel(pill, Pill);
    auto& fit = pill.GetSceneObject().AddComponent<FitWidthToParent>();
    fit.width = GoalWidth;
    fit.margin = GoalMargin;
    // Too narrow for a readable track between the buttons (a phone held upright, with room
    // above the play to spare): under them.
    fit.dropWidth = 300.0f;
    fit.dropBy = TopRowHeight + 10.0f;
    fit.dropMargin = Edge;
    constexpr float Inset = 14.0f;
    constexpr float LevelWidth = 92.0f;
    Veltra::Text& level = Label(pill.GetSceneObject(), "Level", {0.0f, 0.5f}, {Inset + LevelWidth * 0.5f, 0.0f},
                                {LevelWidth, 50.0f}, 30.0f);
    level.SetColor(Heading);
    RectTransform& goal = Stretched(pill.GetSceneObject(), "Goal");
    goal.Stretch(Inset + LevelWidth + 8.0f, 0.0f, Inset - 6.0f, 0.0f);
    DestructionProgressBar& bar = GoalTrack(goal, TopRowHeight, 12.0f);
    bar.levelText = level;
    return bar;
}

void BuildMainMenu(SceneObject& root) {
    auto [screen, safe] = Root<MainMenuScreen>(root);
    screen->wallet = Wallet(*safe, {1.0f, 1.0f}, {-Edge, -Edge});
    screen->progressBar = GoalPill(*safe);
    screen->playButtons.emplace_back(TextButton(*safe, "PlayButton", ScreenTemplates::PlayText, {0.5f, 0.0f},
                                                {0.0f, UpgradeTemplates::ButtonHeight + 80.0f}, {340.0f, 110.0f}, Play,
                                                64.0f));
    SceneObject* panel = Veltra::Engine::Current().GetTemplates().Instantiate(UpgradeTemplates::UpgradePanel, safe);
    if (!panel) return;
    // The panel's own place is bottom centre; a phone held upright is narrower than its row.
    if (auto* rect = panel->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0.0f, Edge + 8.0f});
    panel->AddComponent<FitToParent>();
    screen->upgradeViewController = panel->GetComponent<UpgradeViewController>();
}

void BuildGame(SceneObject& root) {
    auto [screen, safe] = Root<GameScreen>(root);
    // The content does not scale in: the weapon panel is there from the session's first frame.
    screen->content.Reset();
    screen->wallet = Wallet(*safe, {1.0f, 1.0f}, {-Edge, -Edge});
    screen->restartButton =
        TextButton(*safe, "RestartButton", "RESTART", {0.0f, 1.0f}, {Edge, -Edge}, {190.0f, TopRowHeight}, Neutral,
                   32.0f);
    screen->progressBar = GoalPill(*safe);
    screen->weaponPanelSlot = *safe;
    screen->weaponPanelTemplate = Weapons::CombatHudTemplates::WeaponPanel;
}

// Thin bright bars through one centre, turned about it as one.
RectTransform& Rays(SceneObject& parent) {
    RectTransform& rays = Element(parent, "Rays", {0.5f, 0.62f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    for (int i = 0; i < RayCount / 2; ++i) {
        RectTransform& bar = Element(rays.GetSceneObject(), "Ray", {0.5f, 0.5f}, {0.0f, 0.0f}, {2800.0f, 56.0f});
        bar.SetRotation(180.0f * static_cast<float>(i) / static_cast<float>(RayCount / 2));
        Panel(bar, Glow);
    }
    return rays;
}

void BuildRewardedButton(SceneObject& parent, ButtonsResultController& controller) {
    RectTransform& rect = Element(parent, "RewardedButton", {0.5f, 0.0f}, {0.0f, 190.0f}, {380.0f, 110.0f});
    Image& face = Panel(rect, Rewarded, true);
    auto& control = rect.GetSceneObject().AddComponent<Veltra::Button>();
    control.SetTargetGraphic(&face);
    auto& button = rect.GetSceneObject().AddComponent<RewardedButton>();
    button.button = control;
    SceneObject& object = rect.GetSceneObject();
    Image& badge = Panel(Element(object, "Ad", {0.0f, 1.0f}, {0.0f, 0.0f}, {76.0f, 44.0f}), Neutral);
    Label(badge.GetSceneObject(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 38.0f}, 28.0f).SetText("AD");

    // One look per reward kind, all hidden until the offer picks its own.
    SceneObject& multiplier = Stretched(object, "Multiplier").GetSceneObject();
    Label(multiplier, "Claim", {0.4f, 0.67f}, {0.0f, 0.0f}, {190.0f, 52.0f}, 44.0f).SetText("CLAIM");
    // What the claim adds to the wallet, under it: a coin and "+54".
    Picture(multiplier, "Coin", "coin.png", {0.4f, 0.3f}, {-48.0f, 0.0f}, {30.0f, 30.0f});
    Veltra::Text& amount = Label(multiplier, "Amount", {0.4f, 0.3f}, {24.0f, 0.0f}, {110.0f, 40.0f}, 34.0f);
    amount.SetAlignment({Veltra::HorizontalAlign::Left, Veltra::VerticalAlign::Middle});
    button.rewardAmountText = amount;
    button.rewardMultiplierText = Label(multiplier, "Times", {0.8f, 0.5f}, {0.0f, 0.0f}, {100.0f, 80.0f}, 60.0f);
    multiplier.SetActive(false);
    SceneObject& refill = Stretched(object, "FillTheClip").GetSceneObject();
    Label(refill, "Text", {0.55f, 0.5f}, {0.0f, 0.0f}, {300.0f, 70.0f}, 46.0f).SetText("REFILL AMMO");
    refill.SetActive(false);
    button.rewardedTypeViews.Set(RewardedType::RewardMultiplierX3, multiplier);
    button.rewardedTypeViews.Set(RewardedType::RewardMultiplierX5, multiplier);
    button.rewardedTypeViews.Set(RewardedType::FillTheClip, refill);
    controller.rewardedButton = button;
}

template <typename Screen>
struct ResultParts {
    Screen* screen;
    SceneObject* safe;
    Veltra::Text* heading;
    RectTransform* goalRow;
};

// Midway between the earnings and the offer, on every height: the earnings stand at 0.62 of
// the safe area (96 high), the offer's top 300 above its bottom.
RectTransform& GoalRow(SceneObject& safe) {
    constexpr float EarningsAt = 0.62f;
    constexpr float EarningsHalfHeight = 48.0f;
    constexpr float OfferTop = 300.0f;
    RectTransform& row = CentredElement(safe, "GoalRow", {0.5f, EarningsAt * 0.5f},
                                        {0.0f, (OfferTop - EarningsHalfHeight) * 0.5f}, {560.0f, 44.0f});
    return row;
}

// Behind everything: the level, dimmed, and kept from the fingers.
void Backdrop(SceneObject& root) {
    RectTransform& rect = Stretched(root, "Backdrop");
    // Past the screen's edges, so the panel's rounded corners are never seen.
    rect.Stretch(-40.0f, -40.0f, -40.0f, -40.0f);
    Panel(rect, Dim, true);
}

template <typename Screen>
ResultParts<Screen> BuildResult(SceneObject& root, const char* heading) {
    Backdrop(root);
    const std::pair<Screen*, SceneObject*> made = Root<Screen>(root);
    Screen* screen = made.first;
    SceneObject* safe = made.second;
    screen->raysTransform = Rays(*safe);
    screen->wallet = Wallet(*safe, {1.0f, 1.0f}, {-Edge, -Edge});
    Veltra::Text& title = Label(*safe, "Heading", {0.5f, 1.0f}, {0.0f, -150.0f}, {600.0f, 90.0f}, 72.0f);
    title.SetColor(Heading);
    if (heading) title.SetText(heading);
    RectTransform& earnings = Element(*safe, "Earnings", {0.5f, 0.62f}, {0.0f, 0.0f}, {320.0f, 96.0f});
    Picture(earnings.GetSceneObject(), "Coin", "coin.png", {0.0f, 0.5f}, {36.0f, 0.0f}, {72.0f, 72.0f});
    Veltra::Text& amount =
        Label(earnings.GetSceneObject(), "Amount", {0.6f, 0.5f}, {0.0f, 0.0f}, {220.0f, 90.0f}, 72.0f);
    auto& area = earnings.GetSceneObject().AddComponent<CurrencyArea>();
    area.currencyText = amount;
    screen->levelResult = area;

    auto& controller = safe->AddComponent<ButtonsResultController>();
    BuildRewardedButton(*safe, controller);
    DefaultButton& decline =
        TextButton(*safe, "NoThanksButton", "No, thanks", {0.5f, 0.0f}, {0.0f, 80.0f}, {260.0f, 64.0f}, Pill, 34.0f);
    controller.noThanksButton = decline;
    screen->buttonsResultController = controller;
    return {screen, safe, &title, &GoalRow(*safe)};
}

// The try's bar on a result screen, width wide at the row's left plus offset from its centre.
DestructionProgressBar& ResultTrack(RectTransform& row, float offset, float width) {
    RectTransform& area = CentredElement(row.GetSceneObject(), "Goal", {0.5f, 0.5f}, {offset, 0.0f},
                                         {width, row.SizeDelta().y});
    return GoalTrack(area, row.SizeDelta().y, 4.0f);
}

void BuildWin(SceneObject& root) {
    const ResultParts<WinScreen> parts = BuildResult<WinScreen>(root, nullptr);
    parts.screen->levelText = *parts.heading;
    parts.screen->progressBar = ResultTrack(*parts.goalRow, 0.0f, 300.0f);
    auto& confetti = Element(*parts.safe, "Confetti", {0.5f, 0.62f}, {0.0f, 0.0f}, {10.0f, 10.0f})
                         .GetSceneObject()
                         .AddComponent<ConfettiAnimation>();
    // Behind the texts and buttons, in front of the rays only.
    confetti.GetSceneObject().SetSiblingIndex(parts.screen->raysTransform->GetSceneObject().SiblingIndex() + 1);
    confetti.confettiPartAmount = 90;
    confetti.minImageSize = 12;
    confetti.maxImageSize = 30;
    confetti.partTemplates = {Sprite("confetti_square.png"), Sprite("confetti_circle.png"),
                              Sprite("confetti_strip.png")};
    confetti.colors = {Color{1.0f, 0.3f, 0.35f, 1.0f}, Color{0.3f, 0.8f, 1.0f, 1.0f}, Color{1.0f, 0.85f, 0.2f, 1.0f},
                       Color{0.45f, 1.0f, 0.45f, 1.0f}, Color{0.85f, 0.45f, 1.0f, 1.0f}};
    parts.screen->confettiAnimation = confetti;
}

// How close the try came: its bar and "87 % of 95 %" beside it.
void BuildLose(SceneObject& root) {
    const ResultParts<LoseScreen> parts = BuildResult<LoseScreen>(root, ScreenTemplates::LoseHeading);
    parts.screen->progressBar = ResultTrack(*parts.goalRow, -130.0f, 260.0f);
    Veltra::Text& closeness =
        Label(parts.goalRow->GetSceneObject(), "Closeness", {0.5f, 0.5f}, {140.0f, 0.0f}, {250.0f, 44.0f}, 36.0f);
    parts.screen->closenessText = closeness;
}

void BuildMultiplierWallet(SceneObject& root) {
    RectTransform& pill = root.AddComponent<RectTransform>();
    pill.Place({1.0f, 1.0f}, {-Edge, -Edge}, {260.0f, 64.0f});
    Panel(pill, Pill);
    Picture(root, "Coin", "coin.png", {0.0f, 0.5f}, {38.0f, 0.0f}, {44.0f, 44.0f});
    auto& area = root.AddComponent<MultiplierCurrencyArea>();
    area.currencyText = Label(root, "Amount", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 54.0f}, 38.0f);
    Veltra::Text& times = Label(root, "Times", {0.84f, 0.5f}, {0.0f, 0.0f}, {70.0f, 54.0f}, 38.0f);
    times.SetColor(Heading);
    area.multiplierText = times;
}

}  // namespace ScreenTemplateParts

void ScreenTemplates::Register(Veltra::TemplateLibrary& templates) {
    using namespace ScreenTemplateParts;
    templates.Register(MainMenuScreen, [](SceneObject& root) { BuildMainMenu(root); });
    templates.Register(GameScreen, [](SceneObject& root) { BuildGame(root); });
    templates.Register(WinScreen, [](SceneObject& root) { BuildWin(root); });
    templates.Register(LoseScreen, [](SceneObject& root) { BuildLose(root); });
    templates.Register(MultiplierWallet, [](SceneObject& root) { BuildMultiplierWallet(root); });
}

}  // namespace Ferrox
