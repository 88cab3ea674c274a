/*
 * Forks a child for a piece of work and carries the returned string back through a pipe. Start
 * gives the parent the child's pid and the pipe's read end; the parent reads until the pipe ends,
 * then Finish reaps the child and accepts the text only on exit status 0. Run does this for one
 * child, RunAll for several at once with poll.
 */
#include "app/ChildProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace Ferrox {

namespace {

// A write may take only part of the text: if 4096 of 10000 bytes go out, the next starts at offset
// 4096 with 5904 left. False becomes exit status 1 in the child.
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

// A crashed child ends the pipe just as a finished one does; the exit status checked in Finish
// tells them apart.
std::string ReceiveAllText(int from) {
    std::string text;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(from, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

std::optional<ChildProcess::Started> ChildProcess::Start(const std::function<std::string()>& work,
                                                         std::string& error) {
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
    // The parent's write end must be closed by now, or its reads would wait for an end of the pipe
    // that never comes.
    return Started{child, channel[0]};
}

// Call it once the pipe has been read to its end: the read end is closed before the wait, so a
// child still writing would fail.
std::optional<std::string> ChildProcess::Finish(Started child, std::string text, std::string& error) {
    ::close(child.from);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the child process did not end well";
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ChildProcess::Run(const std::function<std::string()>& work, std::string& error) {
    const std::optional<Started> child = Start(work, error);
    if (!child) return std::nullopt;
    return Finish(*child, ReceiveAllText(child->from), error);
}

std::vector<ChildProcess::Outcome> ChildProcess::RunAll(const std::vector<std::function<std::string()>>& works,
                                                         int jobs) {
    struct Running {
        Started child;
        std::size_t work = 0;
        std::string text;
    };
    std::vector<Outcome> outcomes(works.size());
    std::vector<Running> running;
    std::size_t next = 0;
    // Zero or negative jobs count as 1; with a limit of 0 no child would start and the loop would
    // not end.
    const std::size_t most = static_cast<std::size_t>(std::max(jobs, 1));
    while (next < works.size() || !running.empty()) {
        for (; next < works.size() && running.size() < most; ++next) {
            const std::optional<Started> child = Start(works[next], outcomes[next].error);
            if (child) running.push_back({*child, next, {}});
        }
        // Reached when the starts failed; poll with no descriptors and no timeout would block for
        // good.
        if (running.empty()) continue;
        // A child blocks once its pipe is full, so each is read as its text comes, not only at its end.
        std::vector<pollfd> waiting;
        for (const Running& run : running) waiting.push_back({run.child.from, POLLIN, 0});
        if (::poll(waiting.data(), waiting.size(), -1) < 0) continue;
        // Runs backwards so that an erase shifts only entries already handled, and waiting[i]
        // still belongs to running[i].
        for (std::size_t i = running.size(); i-- > 0;) {
            if (waiting[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(running[i].child.from, buffer, sizeof buffer);
            if (got > 0) {
                running[i].text.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            Outcome& outcome = outcomes[running[i].work];
            outcome.text = Finish(running[i].child, std::move(running[i].text), outcome.error);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return outcomes;
}

}  // namespace Ferrox
