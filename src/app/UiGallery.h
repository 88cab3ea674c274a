#pragma once
// The scene UiGallery: every on-screen element and widget in each of its looks, on a
// 1280 x 720 reference canvas (so at that window size a canvas unit is a pixel), for
// looking at and for the screenshot test (tests/app/ui_gallery_check.py reads the
// places given in UiGallery.cpp).

namespace Veltra {
class Scene;
class SceneManager;
}  // namespace Veltra

namespace Ferrox {

class UiGallery {
public:
    static constexpr const char* SceneName = "UiGallery";
    static void Register(Veltra::SceneManager& scenes);
    // Builds the gallery's elements into a scene, for views that show something over them.
    static void Build(Veltra::Scene& scene);
};

}  // namespace Ferrox
