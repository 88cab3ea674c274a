#pragma once
// Runs every tween and sequence once per frame on game time.

namespace Veltra {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every tween by the frame's game time (or unscaled time, for
    // tweens that ask for it).
    void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace Veltra
