#pragma once
// The win screen's confetti: PlayAnimation waits a second, then throws
// confettiPartAmount pieces, one a frame, from the component's place. Each piece is an
// image drawn with one of partTemplates (the pieces' sprites) in one of colors, of a
// random size, spinning for ever in two quarter-second turns while it jumps to a random
// point up to 750 units away; when it lands it stops spinning and is destroyed.
// Destroying the component completes every sequence it keeps, so no piece outlives it.
//
// On-screen elements turn about the screen's normal only: of the three random angles of
// each turn, that one is a rotation and the other two foreshorten the flat piece.

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Sprite.h"

namespace Ferrox {

class ConfettiAnimation : public Veltra::Component {
public:
    // Authored.
    int confettiPartAmount = 0;
    int minImageSize = 10;
    int maxImageSize = 30;
    std::vector<Veltra::Sprite> partTemplates;
    std::vector<Veltra::Color> colors;

    void PlayAnimation();
    void OnDestroy() override;

    const std::vector<Veltra::TweenHandle>& SequencesRotate() const { return sequencesRotate_; }
    const std::vector<Veltra::TweenHandle>& SequencesConfetti() const { return sequencesConfetti_; }

private:
    Veltra::Routine Throw();
    void ThrowPiece();

    std::vector<Veltra::TweenHandle> sequencesRotate_;
    std::vector<Veltra::TweenHandle> sequencesConfetti_;
};

}  // namespace Ferrox
