#pragma once
// Runs a piece of work in a child process and brings back the text it made. The game keeps
// registries for the whole process, made for one game, so each game a designer's command
// boots (one per seed, one per window shape) runs in a process of its own.

#include <functional>
#include <optional>
#include <string>

namespace Ferrox {

class ChildProcess {
public:
    ChildProcess() = delete;

    // The text work returned in the child, or nullopt with the reason in error when no child
    // could be started or it did not end well (it crashed, or could not send its text).
    static std::optional<std::string> Run(const std::function<std::string()>& work, std::string& error);
};

}  // namespace Ferrox
