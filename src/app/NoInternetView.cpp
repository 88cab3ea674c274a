#include "app/NoInternetView.h"

#include "app/UiGallery.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "services/InternetConnectionChecker.h"
#include "services/NoInternetOverlay.h"

namespace Ferrox {
namespace {

void BuildNoInternetView(Veltra::Scene& scene) {
    UiGallery::Build(scene);
    Veltra::Canvas& overlay = NoInternetOverlay::Build(scene);
    auto& checker = scene.CreateObject("InternetConnectionChecker").AddComponent<InternetConnectionChecker>();
    checker.canvas = overlay;
    // The first check comes one interval after start: a second here, so the view shows its outcome at once.
    checker.updateRate = 1;
}

}  // namespace

void NoInternetView::Register(Veltra::SceneManager& scenes) { scenes.Register(SceneName, BuildNoInternetView); }

}  // namespace Ferrox
