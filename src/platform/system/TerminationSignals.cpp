#include "platform/system/TerminationSignals.h"

#include <signal.h>

namespace Veltra {

namespace {

constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written only by the handler (and tests), read by the frame loop. sig_atomic_t is what
// a handler may portably store to; the first signal is kept so the message names it.
volatile std::sig_atomic_t notedSignal = 0;

extern "C" void NoteTerminationSignal(int signal) {
    if (notedSignal == 0) notedSignal = signal;
}

void SetTerminationHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // No SA_RESETHAND: a second signal must be notedSignal too, not end the process mid-save.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void TerminationSignals::Install() {
    for (const int signal : HandledSignals) SetTerminationHandler(signal, &NoteTerminationSignal);
}

void TerminationSignals::Uninstall(bool raiseNoted) {
    for (const int signal : HandledSignals) SetTerminationHandler(signal, SIG_DFL);
    const int noted = notedSignal;
    notedSignal = 0;
    if (raiseNoted && noted != 0) std::raise(noted);
}

bool TerminationSignals::Requested() { return notedSignal != 0; }

int TerminationSignals::Signal() { return notedSignal; }

const char* TerminationSignals::NameOf(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

void TerminationSignals::ClearForTesting() { notedSignal = 0; }

}  // namespace Veltra
