#pragma once
// Fits a full-screen panel to the screen's safe area, so that nothing on it sits under a
// notch or a rounded corner: its anchors become the safe area's share of the screen.
// It fits at start and again whenever the window or the safe area changes.

#include <cstdint>

#include "platform/core/Component.h"

namespace Ferrox {

class SafeArea : public Veltra::Component {
public:
    void Start() override { Fit(); }
    void Update() override;

private:
    void Fit();

    int width_ = 0;
    int height_ = 0;
    std::uint64_t safeAreaVersion_ = 0;
};

}  // namespace Ferrox
