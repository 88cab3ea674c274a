/*
 * Copies log lines to a size-capped file through one process-wide Capture. Awake calls Initialize,
 * which fixes the path and starting size, appends the header and only then subscribes Write; from
 * there each log line is formatted by Write and passed to Append, which trims the file once the
 * tracked size passes the cap. initMutex guards set-up and reset, writeMutex the file and its byte
 * count; where both are needed, initMutex is taken first.
 */
#include "framework/debug/DebuggerComponent.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/system/Storage.h"

namespace General {

namespace {

// The capture lives for the process, whichever component started it.
struct Capture {
    std::mutex initMutex;
    std::mutex writeMutex;
    bool initialized = false;
    std::filesystem::path path;
    // A running count, so that checking the cap needs no file query for each line.
    std::size_t fileBytes = 0;
    // Write receives log lines for as long as this object lives.
    std::unique_ptr<Veltra::LogSubscription> subscription;
    Veltra::Handle<DebuggerComponent> instance;
};

Capture& TheCapture() {
    static Capture capture;
    return capture;
}

// Month/day/year hours:minutes:seconds, the same on every machine.
std::string LocalDateTime() {
    // localtime_r fills the caller's own struct, so threads logging at the same moment do not
    // share a buffer.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

// Keeps the newest lines that fit in half the cap, whole lines only.
void Trim(Capture& capture) {
    const std::optional<std::string> text = Veltra::Storage::ReadAllText(capture.path);
    if (!text) return;
    const std::size_t keep = DebuggerComponent::MaxFileBytes / 2;
    std::size_t from = text->size() > keep ? text->size() - keep : 0;
    // With a cap of 1048576, keep is 524288; a text of 1048600 bytes gives from = 524312. That is
    // probably inside a line, so the kept part starts after the next newline. With no newline
    // left, nothing is kept.
    from = text->find('\n', from);
    const std::string kept = from == std::string::npos ? std::string() : text->substr(from + 1);
    // If the write fails, the count stays above the cap and the next append tries to trim again.
    if (Veltra::Storage::WriteAllText(capture.path, kept)) capture.fileBytes = kept.size();
}

void Append(Capture& capture, const std::string& text) {
    if (!Veltra::Storage::AppendAllText(capture.path, text)) return;
    capture.fileBytes += text.size();
    if (capture.fileBytes > DebuggerComponent::MaxFileBytes) Trim(capture);
}

}  // namespace

DebuggerComponent* DebuggerComponent::Instance() { return TheCapture().instance.Get(); }

std::filesystem::path DebuggerComponent::Path() { return TheCapture().path; }

void DebuggerComponent::Awake() {
    Capture& capture = TheCapture();
    if (!capture.instance) capture.instance = this;
    // Runs for each component, but Initialize returns early after the first call, so only the
    // first one's keepOldVersion counts.
    Initialize(Veltra::Engine::Current().GetApplication().DataPath() / FileName, keepOldVersion);
}

void DebuggerComponent::OnDestroy() {
    Capture& capture = TheCapture();
    // A later component must not clear the handle of the first.
    if (capture.instance.Get() == this) capture.instance.Reset();
}

void DebuggerComponent::Initialize(const std::filesystem::path& path, bool keepOldVersion) {
    Capture& capture = TheCapture();
    const std::lock_guard initLock(capture.initMutex);
    if (capture.initialized) return;
    capture.initialized = true;
    {
        const std::lock_guard writeLock(capture.writeMutex);
        capture.path = path;
        if (!keepOldVersion) Veltra::Storage::Delete(path);
        std::error_code error;
        // The error_code form does not throw for a file that does not exist yet; that counts as 0
        // bytes.
        const auto size = std::filesystem::file_size(path, error);
        capture.fileBytes = error ? 0 : static_cast<std::size_t>(size);
    }
    // Needs no writeMutex: Write is not subscribed until the next statement, so no log line can
    // come before the header or alongside it.
    Append(capture, Header());
    capture.subscription = std::make_unique<Veltra::LogSubscription>(&DebuggerComponent::Write);
}

std::string DebuggerComponent::Header() {
    const Veltra::ApplicationInfo& app = Veltra::Engine::Current().GetApplication();
    return fmt::format("\n{}{} {} {}v\n{} {} {}\n", app.ProductName(), app.CompanyName(), app.InstallerName(),
                       app.Version(), app.BuildId(), app.EngineVersion(), LocalDateTime());
}

void DebuggerComponent::Write(const Veltra::LogMessage& line) {
    // A line the file's own storage writes while this thread appends (a failed write says
    // why) would wait on the lock it holds: it is left out instead.
    thread_local bool writing = false;
    // The flag is per thread: other threads still get through and wait for the mutex.
    if (writing) return;
    writing = true;
    // Clears the flag on every way out, exceptions included; otherwise this thread would log
    // nothing more to the file.
    struct Done {
        ~Done() { writing = false; }
    } done;
    Capture& capture = TheCapture();
    const std::string entry = fmt::format("\n{} {}\n{}\n{}\n", LocalDateTime(), Veltra::LogTypeName(line.type),
                                          line.message, line.stackTrace);
    // Taken after the entry is formatted, so other threads wait only for the file work.
    const std::lock_guard lock(capture.writeMutex);
    Append(capture, entry);
}

void DebuggerComponent::ResetForTesting() {
    Capture& capture = TheCapture();
    const std::lock_guard initLock(capture.initMutex);
    // Ended before the path and count are cleared, so new log lines stop being sent to Write
    // first.
    capture.subscription.reset();
    const std::lock_guard writeLock(capture.writeMutex);
    capture.initialized = false;
    capture.path.clear();
    capture.fileBytes = 0;
    capture.instance.Reset();
}

}  // namespace General
