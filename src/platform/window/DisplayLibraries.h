#pragma once
// Keeps the system's display and OpenGL libraries loaded until the process ends.
//
// The GL driver and the desktop bus keep a few small buffers to the end of the
// process. When SDL unloads them at shutdown, the leak checker of our sanitizer
// builds can no longer tell whose buffers they were and reports them as ours;
// kept loaded, they are named and left out (DisplayLibraries.cpp lists which).

namespace Veltra {

class DisplayLibraries {
public:
    DisplayLibraries() = delete;

    // Call once a window and its GL context exist, so that every library they
    // loaded is in memory. Does nothing in builds without the leak checker.
    static void KeepLoaded();
};

}  // namespace Veltra
