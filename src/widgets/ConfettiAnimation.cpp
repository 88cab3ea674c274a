/*
 * Throws confetti as a routine that creates one image object per frame, each driven by two tween
 * sequences. The endless spin has no end of its own: the flight's completion callback kills it and
 * destroys the piece. Both handles are kept in the member lists, so OnDestroy can complete
 * whatever is still in the air.
 */
#include "widgets/ConfettiAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

namespace Ferrox {

namespace {

// Scales a point inside the unit circle: a direction of (0.6, 0) lands 450 units to the side.
constexpr float FlightRadius = 750.0f;
constexpr float JumpHeight = 100.0f;
constexpr float TurnSeconds = 0.25f;
// What ThrowPiece makes for each piece: a turn (two turns and two squashes) and a flight.
constexpr std::size_t TweensPerPiece = 5;
constexpr std::size_t SequencesPerPiece = 2;

// A piece's turn to whole-degree angles about all three axes. The screen shows the
// turn about its normal as a rotation and the turns about the other two as the flat
// piece foreshortened, as a card spinning in the air looks.
struct Turn {
    float x;
    float y;
    float z;

    // A turn about y narrows the width and one about x the height: y = 60 and x = 180 give about
    // (0.5, 1), and y = 90 gives 0.1 instead of 0. The absolute value keeps a piece seen from
    // behind from being mirrored.
    Veltra::Vector2 Foreshortening() const {
        constexpr float ToRadians = 3.14159265f / 180.0f;
        // Never quite edge-on: a piece that vanished for a frame would look like a flicker.
        return {std::max(0.1f, std::fabs(std::cos(y * ToRadians))), std::max(0.1f, std::fabs(std::cos(x * ToRadians)))};
    }
};

Turn RandomTurn(Veltra::Random& random) {
    return {static_cast<float>(random.Range(0, 360)), static_cast<float>(random.Range(0, 360)),
            static_cast<float>(random.Range(0, 360))};
}

}  // namespace

void ConfettiAnimation::PlayAnimation() { StartRoutine(Throw()); }

Veltra::Routine ConfettiAnimation::Throw() {
    co_await Veltra::WaitForSeconds{1.0f};
    // A negative count becomes 0 before the cast, which would otherwise wrap to a huge size. 40
    // pieces reserve 200 tweens and 80 sequences.
    const auto pieces = static_cast<std::size_t>(std::max(confettiPartAmount, 0));
    Veltra::Engine::Current().GetTweens().Reserve(TweensPerPiece * pieces, SequencesPerPiece * pieces);
    for (int i = 0; i < confettiPartAmount; ++i) {
        ThrowPiece();
        co_await Veltra::NextFrame{};
    }
}

void ConfettiAnimation::ThrowPiece() {
    if (partTemplates.empty()) return;
    Veltra::Random& random = Veltra::Engine::Current().GetRandom();
    Veltra::SceneObject& piece = GetSceneObject().GetScene().CreateObject("Confetti");
    piece.SetParent(&GetSceneObject(), false);
    auto& rect = piece.AddComponent<Veltra::RectTransform>();
    // Range must exclude its upper bound here, since size() is no valid index.
    const auto& sprite =
        partTemplates[static_cast<std::size_t>(random.Range(0, static_cast<int>(partTemplates.size())))];
    auto& image = piece.AddComponent<Veltra::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    if (!colors.empty())
        image.SetColor(colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())))]);
    rect.SetSizeDelta({static_cast<float>(random.Range(minImageSize, maxImageSize)),
                       static_cast<float>(random.Range(minImageSize, maxImageSize))});

    const Turn first = RandomTurn(random);
    const Turn second = RandomTurn(random);
    // Each Join runs alongside the Append before it, so one loop is two steps of 0.25 s, half a
    // second in all.
    const Veltra::TweenHandle rotation =
        Veltra::Tween::NewSequence()
            .Append(Veltra::UiTween::Rotate(rect, first.z, TurnSeconds).SetEase(Veltra::Ease::Linear))
            .Join(Veltra::UiTween::Scale(rect, first.Foreshortening(), TurnSeconds).SetEase(Veltra::Ease::Linear))
            .Append(Veltra::UiTween::Rotate(rect, second.z, TurnSeconds).SetEase(Veltra::Ease::Linear))
            .Join(Veltra::UiTween::Scale(rect, second.Foreshortening(), TurnSeconds).SetEase(Veltra::Ease::Linear))
            .SetLoops(Veltra::TweenHandle::InfiniteLoops)
            .SetLink(piece);

    const Veltra::Vector2 direction = random.InsideUnitCircle();
    const float seconds = random.Range(2.0f, 5.0f);
    // The callback runs seconds later, when the piece may already be gone, so it holds a handle
    // and not the reference.
    Veltra::Handle<Veltra::SceneObject> pieceHandle(piece);
    const Veltra::TweenHandle flight =
        Veltra::Tween::NewSequence()
            .Append(Veltra::UiTween::Jump(rect, direction * FlightRadius, JumpHeight, 1, seconds))
            .OnComplete([rotation, pieceHandle] {
                rotation.Kill();
                if (Veltra::SceneObject* landed = pieceHandle.Get()) landed->GetWorld().Destroy(*landed);
            });
    sequencesRotate_.push_back(rotation);
    sequencesConfetti_.push_back(flight);
}

void ConfettiAnimation::OnDestroy() {
    for (const Veltra::TweenHandle& sequence : sequencesRotate_) sequence.Complete();
    for (const Veltra::TweenHandle& sequence : sequencesConfetti_) sequence.Complete();
    sequencesRotate_.clear();
    sequencesConfetti_.clear();
}

}  // namespace Ferrox
