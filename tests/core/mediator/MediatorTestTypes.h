#pragma once
// Types the registry tests register and look up. They live in a named namespace because
// the registry's messages print full type names, and an anonymous namespace is spelled
// differently by each compiler.

#include <memory>

#include "core/mediator/IComponents.h"
#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"

namespace Ferrox::MediatorTesting {

using General::Mediator::IComponents;
using General::Mediator::ISingleComponent;

// Single components.
class SingleProbe : public Veltra::Component, public ISingleComponent {};
class OtherSingleProbe : public Veltra::Component, public ISingleComponent {};
class DerivedProbe final : public SingleProbe {};

// A plain single record.
struct PlainRecord : ISingleComponent {
    int value = 0;
};

// Component groups: engine objects and plain objects.
class GroupProbe final : public Veltra::Component, public IComponents {};
struct PlainGroupItem : IComponents {
    int value = 0;
};

// Types the registry must refuse.
class Unmarked final : public Veltra::Component {};
struct UnmarkedRecord {
    int value = 0;
};

class BothMarkers final : public Veltra::Component, public ISingleComponent, public IComponents {};

// An interface that is itself the registration key, implemented by a plain object and
// by a component.
class IProbeService : public ISingleComponent {
public:
    virtual ~IProbeService() = default;
    virtual int Answer() const = 0;
};
class ProbeService final : public IProbeService {
public:
    explicit ProbeService(int answer = 42) : answer_(answer) {}
    int Answer() const override { return answer_; }

private:
    int answer_;
};
// Component comes second on purpose: the interface and the engine object sit at
// different addresses inside it.
class ProbeServiceComponent final : public IProbeService, public Veltra::Component {
public:
    int Answer() const override { return 7; }
};

// Callers, named by their static type.
struct CallerA {};
struct CallerB {};
class CallerComponent final : public Veltra::Component {};

}  // namespace Ferrox::MediatorTesting
