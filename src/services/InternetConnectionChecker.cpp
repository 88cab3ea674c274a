#include "services/InternetConnectionChecker.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/system/Log.h"

namespace Ferrox {

void InternetConnectionChecker::Awake() { General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::None); }

void InternetConnectionChecker::Start() {
    ShowOverlay(mode_ == PingMode::Forced);
    if (onStartPinging) StartPinging();
}

// Stopped routines never reach the end of their check, so the busy flag goes with them.
void InternetConnectionChecker::OnDisable() { isPinging_ = false; }

void InternetConnectionChecker::StartPinging() {
    StopPinging();
    periodic_ = StartRoutine(PeriodicCheck(Interval()));
}

void InternetConnectionChecker::StopPinging() {
    StopRoutine(periodic_);
    periodic_ = {};
    isPinging_ = false;
}

void InternetConnectionChecker::ImmediatePing() {
    if (isPinging_ || IsCheckingOnce()) return;
    oneOff_ = StartRoutine(OneOffCheck());
}

bool InternetConnectionChecker::IsCheckingOnce() const { return Veltra::Engine::Current().GetRoutines().IsRunning(oneOff_); }

float InternetConnectionChecker::Interval() const {
    return mode_ == PingMode::Normal ? static_cast<float>(updateRate) : ForcedInterval;
}

Veltra::Routine InternetConnectionChecker::PeriodicCheck(float interval) {
    ClearResult();
    while (true) {
        co_await Veltra::WaitForSeconds{interval};
        isPinging_ = true;
        ClearResult();
        co_await CheckAddresses();
        // Cleared before the switch, which restarts this routine: a flag left set would
        // refuse every ImmediatePing for the rest of the run.
        isPinging_ = false;
        ApplyResult();
    }
}

Veltra::Routine InternetConnectionChecker::OneOffCheck() {
    ClearResult();
    co_await Veltra::WaitWhile([this] { return isPinging_; });
    co_await CheckAddresses();
    ApplyResult();
}

Veltra::Routine InternetConnectionChecker::CheckAddresses() {
    for (std::size_t i = 0; i < result_.size(); ++i) {
        co_await PingAddress(i);
        if (result_[i]) break;
        co_await Veltra::NextFrame{};
    }
}

// The request is the routine's own, so a check cut short by a restart or by the
// checker's end drops its ping with it.
Veltra::Routine InternetConnectionChecker::PingAddress(std::size_t index) {
    const std::string address = addresses[index];
    const std::unique_ptr<Veltra::IPingRequest> ping = Veltra::Engine::Current().GetPing().Ping(address);
    const Veltra::Time& time = Veltra::Engine::Current().GetTime();
    float timeValue = 0.0f;
    while (!ping->IsDone() && timeValue < timeoutPing) {
        co_await Veltra::NextFrame{};
        timeValue += time.DeltaTime();
    }
    const bool done = ping->IsDone();
    if (debug) Veltra::Log::Info(fmt::format("Address {} | Status {} {}", address, done ? "True" : "False", ping->Time()));
    result_[index] = done && ping->Time() > 0;
}

// Sized to the addresses at every check, so a one-off check before any periodic one
// (or after the addresses changed) has a slot for each.
void InternetConnectionChecker::ClearResult() { result_.assign(addresses.size(), false); }

void InternetConnectionChecker::ApplyResult() {
    if (std::find(result_.begin(), result_.end(), true) != result_.end()) {
        SwitchToNormal();
    } else {
        SwitchToForced();
    }
}

void InternetConnectionChecker::SwitchToForced() {
    if (mode_ != PingMode::Normal) return;
    mode_ = PingMode::Forced;
    noInternetConnection_.Raise();
    StartPinging();
    ShowOverlay(true);
}

void InternetConnectionChecker::SwitchToNormal() {
    if (mode_ != PingMode::Forced) return;
    mode_ = PingMode::Normal;
    internetConnectionRestored_.Raise();
    StartPinging();
    ShowOverlay(false);
}

void InternetConnectionChecker::ShowOverlay(bool shown) {
    if (Veltra::Canvas* overlay = canvas.Get()) overlay->SetEnabled(shown);
}

}  // namespace Ferrox
