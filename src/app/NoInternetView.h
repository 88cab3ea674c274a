#pragma once
// The scene NoInternet: the interface gallery with the connection checker and its
// no-internet overlay over it, checking every second. With the setting ping.outcome at
// "Unreachable" (or "Silent") the overlay comes up after the first check, a second of
// game time in (a screenshot wants `--frames 400`, since frames there run faster than
// 60 a second); otherwise the connection is there and the gallery shows as usual.

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class NoInternetView {
public:
    static constexpr const char* SceneName = "NoInternet";
    static void Register(Veltra::SceneManager& scenes);
};

}  // namespace Ferrox
