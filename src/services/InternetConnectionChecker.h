#pragma once
// Watches the internet connection by pinging a few addresses on a timer: every
// updateRate seconds while it believes the connection is there (Normal), every second
// once a check has failed (Forced), with its no-internet overlay canvas shown exactly
// while Forced. A check tries the addresses in order and stops at the first answer; the
// connection counts as lost only when every address failed in one check. A ping fails
// when it does not answer within timeoutPing seconds or answers with a time of 0.
//
// Each change of belief raises its callback list once; a check that confirms the current
// belief changes nothing. The first check comes one interval after Start.
//
// Registers itself in the registry when it is created (SetMode::None: one per run). Its
// routines, and the ping in flight, end with it.

#include <cstddef>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/CallbackView.h"
#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Canvas.h"
#include "services/PingMode.h"

namespace Ferrox {

class InternetConnectionChecker final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    static constexpr float ForcedInterval = 1.0f;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Restarts the periodic checks, at the interval of the current mode.
    void StartPinging();
    void StopPinging();
    // One check now, unless a periodic or another one-off check is under way.
    void ImmediatePing();

    CallbackView<> NoInternetConnection() { return CallbackView<>(noInternetConnection_); }
    CallbackView<> InternetConnectionRestored() { return CallbackView<>(internetConnectionRestored_); }

    PingMode Mode() const { return mode_; }
    bool IsPinging() const { return isPinging_; }
    bool IsCheckingOnce() const;
    // Per address, whether it answered in the latest check.
    const std::vector<bool>& Result() const { return result_; }

    // Authored settings.
    Veltra::Handle<Veltra::Canvas> canvas;
    bool onStartPinging = true;
    // Public DNS resolvers; the stand-in ping never contacts them.
    std::vector<std::string> addresses{"1.1.1.1", "8.8.8.8"};
    bool debug = false;
    float timeoutPing = 1.5f;
    int updateRate = 15;

private:
    float Interval() const;
    Veltra::Routine PeriodicCheck(float interval);
    Veltra::Routine OneOffCheck();
    Veltra::Routine CheckAddresses();
    Veltra::Routine PingAddress(std::size_t index);
    void ClearResult();
    void ApplyResult();
    void SwitchToForced();
    void SwitchToNormal();
    void ShowOverlay(bool shown);

    PingMode mode_ = PingMode::Normal;
    std::vector<bool> result_;
    bool isPinging_ = false;
    Veltra::RoutineHandle periodic_;
    Veltra::RoutineHandle oneOff_;
    General::Callback<> noInternetConnection_;
    General::Callback<> internetConnectionRestored_;
};

}  // namespace Ferrox
