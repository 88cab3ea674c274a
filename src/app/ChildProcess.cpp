#include "app/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace Ferrox {

namespace {

bool SendAllText(int to, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t written = ::write(to, text.data() + sent, text.size() - sent);
        if (written <= 0) return false;
        sent += static_cast<std::size_t>(written);
    }
    ::close(to);
    return true;
}

std::string ReceiveAllText(int from) {
    std::string text;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(from, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

std::optional<std::string> ChildProcess::Run(const std::function<std::string()>& work, std::string& error) {
    int channel[2];
    if (::pipe(channel) != 0) {
        error = "no pipe to a child process could be made";
        return std::nullopt;
    }
    // What is buffered would otherwise be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        error = "no child process could be started";
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        const bool sent = SendAllText(channel[1], work());
        std::fflush(nullptr);
        // No exit handlers: the game's singletons belong to this process's one game, which is over.
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string text = ReceiveAllText(channel[0]);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the child process did not end well";
        return std::nullopt;
    }
    return text;
}

}  // namespace Ferrox
