#pragma once
// The on-device log: every log line of the game, from any thread, appended to
// "Debugger.txt" in the data folder as it is written, after a header for the run. The runs
// before stay in front of it (unless keepOldVersion is off, which starts the file afresh).
//
// Each line is appended on its own, so a crash loses nothing written before it. The file is
// capped at MaxFileBytes: when a line takes it over, the oldest lines are dropped until
// half the cap is left, and the trimmed file replaces the old one atomically. Capture goes
// on through pauses, for the rest of the process.
//
// A component of the first scene; the capture is set up once per process, by the first one.

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/core/Component.h"
#include "platform/system/Log.h"

namespace General {

class DebuggerComponent final : public Veltra::Component {
public:
    static constexpr const char* FileName = "Debugger.txt";
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    bool keepOldVersion = true;

    // The first one made in this process, while it lives.
    static DebuggerComponent* Instance();

    void Awake() override;
    void Start() override { state_ = true; }
    void OnDestroy() override;

    bool State() const { return state_; }
    static std::filesystem::path Path();
    // Back to a process that has captured nothing; for tests.
    static void ResetForTesting();

private:
    static void Initialize(const std::filesystem::path& path, bool keepOldVersion);
    static void Write(const Veltra::LogMessage& line);
    static std::string Header();

    bool state_ = false;
};

}  // namespace General
