#include "platform/tween/TweenManager.h"

namespace Veltra {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Update(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

}  // namespace Veltra
