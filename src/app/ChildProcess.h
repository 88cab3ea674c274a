#pragma once
// Runs a piece of work in a child process and brings back the text it made. The game keeps
// registries for the whole process, made for one game, so each game a designer's command
// boots (one per seed, one per window shape) runs in a process of its own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ferrox {

class ChildProcess {
public:
    ChildProcess() = delete;

    // The text work returned in the child, or nullopt with the reason in error when no child
    // could be started or it did not end well (it crashed, or could not send its text).
    static std::optional<std::string> Run(const std::function<std::string()>& work, std::string& error);

    struct Outcome {
        std::optional<std::string> text;
        std::string error;
    };
    // Every work in a child of its own, at most jobs of them at a time; the outcomes in the
    // works' order, whichever child ends first, so that what is made of them does not depend
    // on how many ran side by side.
    static std::vector<Outcome> RunAll(const std::vector<std::function<std::string()>>& works, int jobs);

private:
    struct Started {
        int pid = -1;
        int from = -1;
    };
    static std::optional<Started> Start(const std::function<std::string()>& work, std::string& error);
    static std::optional<std::string> Finish(Started child, std::string text, std::string& error);
};

}  // namespace Ferrox
