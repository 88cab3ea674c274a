#pragma once
// What the game needs from its files before a player may start. A mecha file that is
// refused leaves its mecha without a template, and a refused pool file leaves the guns
// without bullets; the game would boot into a menu whose level can never be played. Those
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

class GameReadiness {
public:
    GameReadiness() = delete;

    // Why the game cannot be played, or empty: every mecha's template, and for every bullet
    // kind and the coins an entry in the pool list whose template exists.
    static std::string Problem(const Veltra::TemplateLibrary& templates, const ObjectPool::PooledObjectsInfo& pools);
};

}  // namespace Ferrox
