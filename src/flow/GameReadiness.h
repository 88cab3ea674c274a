#pragma once
// What the game needs from its files before a player may start. A mecha file that is
// refused leaves its mecha without a template, a refused pool file leaves the guns without
// bullets, and a refused screens file leaves no menu to start a level from and no result
// screen to end one; the game would boot into a level that can never be played. Those
// readers have already said what is wrong with the file; this says what it costs, once,
// so that a command can stop at once (exit code 1) instead of waiting on a level that
// never ends.

#include <string>

namespace Veltra {
class TemplateLibrary;
}

namespace ObjectPool {
struct PooledObjectsInfo;
}

namespace Ferrox {

class ScreensConfig;

class GameReadiness {
public:
    GameReadiness() = delete;

    // Why the game cannot be played, or empty: every mecha's template; for every bullet
    // kind and the coins an entry in the pool list whose template exists; and for each of
    // the four screens an entry in the screens list whose template exists.
    static std::string Problem(const Veltra::TemplateLibrary& templates, const ObjectPool::PooledObjectsInfo& pools,
                               const ScreensConfig& screens);
};

}  // namespace Ferrox
