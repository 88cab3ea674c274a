#pragma once
// SIGTERM, SIGINT and SIGHUP as a request to close, the same as the window's close button.
//
//     TerminationSignals::Install();          // once, before the frame loop starts
//     while (!TerminationSignals::Requested()) RunAFrame();
//     SaveAndQuit();                           // the loop's own ending: pause, save, shut down
//
// The handler only notes the signal in a lock-free flag; everything else (saving, printing,
// shutting down) happens in the frame loop, where it is safe. It stays installed after the
// first signal, so a second one (an impatient Ctrl-C, a service manager's repeat) is noted
// again instead of killing the process halfway through the save. SIGKILL cannot be caught;
// the save's atomic replace is what protects the file then.
//
// Handlers are installed with SA_RESTART, so a signal during a read or write resumes it.

#include <csignal>

namespace Veltra {

class TerminationSignals {
public:
    TerminationSignals() = delete;

    // Takes over the three signals from whatever handled them (the default: ending the
    // process). Installing again changes nothing.
    static void Install();
    // Gives the three signals back to the system's defaults and forgets any noted signal;
    // with raiseNoted, a signal noted meanwhile is raised again and has its default effect.
    static void Uninstall(bool raiseNoted = false);

    static bool Requested();
    // The number of the first signal noted, 0 while none was.
    static int Signal();
    // The name of a signal for a message, such as "SIGTERM".
    static const char* NameOf(int signal);

    // Forgets noted signals; handlers stay as they are. For tests.
    static void ClearForTesting();
};

}  // namespace Veltra
