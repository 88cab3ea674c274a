#pragma once
// An engine with an empty registry and the analytics start-up back at the start of a run,
// with helpers to finish the SDK's dependency check and to read what the SDKs recorded.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/mediator/MC.h"
#include "platform/analytics/CorvaneStandIn.h"
#include "platform/analytics/TallymarkStandIn.h"
#include "platform/system/Storage.h"
#include "services/CorvaneInitializer.h"
#include "support/EngineFixture.h"

namespace Ferrox::Testing {

class ServicesFixture : public Veltra::Testing::EngineFixture {
protected:
    ServicesFixture() { Reset(); }
    ~ServicesFixture() override { Reset(); }

    static void Reset() {
        General::Mediator::MC::ResetForTesting();
        CorvaneInitializer::ResetForTesting();
    }

    void SetMobile(bool mobile) { GetEngine().GetApplication().SetMobilePlatform(mobile); }
    void UseCheckOutcome(Veltra::DependencyStatus status) {
        GetEngine().SetCorvane(std::make_unique<Veltra::CorvaneStandIn>(CorvaneFile(), status));
    }
    // Lets the running check complete and the next frame hand its outcome to the game.
    void FinishCheck() {
        static_cast<Veltra::CorvaneStandIn&>(GetEngine().GetCorvane()).WaitForCheck();
        Step();
    }
    void StartAnalytics() {
        CorvaneInitializer::InitCorvane();
        FinishCheck();
        ASSERT_TRUE(CorvaneInitializer::IsFixDependencies());
    }

    std::filesystem::path CorvaneFile() const { return DataDir() / Veltra::CorvaneStandIn::EventFileName; }
    std::filesystem::path TallymarkFile() const { return DataDir() / Veltra::TallymarkStandIn::EventFileName; }

    // The recorded events of a file, each as "event {parameters}".
    static std::vector<std::string> Recorded(const std::filesystem::path& file) {
        std::vector<std::string> events;
        for (const std::string& line : Veltra::Storage::ReadAllLines(file).value_or(std::vector<std::string>{})) {
            const auto json = nlohmann::ordered_json::parse(line);
            events.push_back(json["event"].get<std::string>() + " " + json["parameters"].dump());
        }
        return events;
    }
};

}  // namespace Ferrox::Testing
