#pragma once
// An engine with a fresh registry of its own, and the log lines written meanwhile.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/mediator/MediatorSystem.h"
#include "platform/core/Object.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::MediatorTesting {

class MediatorFixture : public Veltra::Testing::EngineFixture {
protected:
    template <typename T>
    T& Spawn(std::string name = "Probe") {
        return MainScene().CreateObject(std::move(name)).AddComponent<T>();
    }
    // The engine's way: gone at the end of the frame.
    void DestroyAndStep(Veltra::Object& object) {
        Veltra::Object::Destroy(object);
        Step();
    }

    General::Mediator::MediatorSystem mediator;
    Veltra::Testing::LogCapture log;
};

}  // namespace Ferrox::MediatorTesting
