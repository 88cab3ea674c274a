#pragma once
// The connection checker's blocking overlay: a canvas above every other one whose
// full-screen shade takes every finger, with a short message in the middle. It is built
// switched off; the checker switches it on exactly while the connection is believed lost.

#include <string_view>

namespace Veltra {
class Canvas;
class Scene;
}  // namespace Veltra

namespace Ferrox {

class NoInternetOverlay {
public:
    static constexpr int SortOrder = 1000;
    static constexpr std::string_view Title = "No internet connection";
    static constexpr std::string_view Message = "Check your connection. The game goes on as soon as it is back.";

    NoInternetOverlay() = delete;

    static Veltra::Canvas& Build(Veltra::Scene& scene);
};

}  // namespace Ferrox
