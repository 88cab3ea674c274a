#pragma once
// The object templates of the destruction module. The game registers them at start,
// before the object pool builds its pools from them (the pool configuration names
// "DamageSignalBox").

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox {

class DestructionTemplates {
public:
    DestructionTemplates() = delete;

    // The hit flash: a unit cube a little larger than a wall cube, drawn with a
    // see-through material, carrying a SignalBox.
    static constexpr const char* DamageSignalBox = "DamageSignalBox";

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox
