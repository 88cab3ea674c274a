// Registering single components and looking them up: set modes, destroyed components,
// plain objects, interface keys and refused types.

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mediator/MediatorFixture.h"
#include "core/mediator/MediatorTestTypes.h"

namespace Ferrox::MediatorTesting {
namespace {

using General::Mediator::ComponentType;
using General::Mediator::IMediatorInterfaces;
using General::Mediator::SetMode;
using General::Mediator::TypeKey;
using testing::ElementsAre;
using testing::IsEmpty;
using Veltra::LogType;
using Veltra::Testing::LogLine;

// The registry's messages name a type with its full namespace, so the expected texts below must
// spell it the same way. Moving the probe to another namespace means changing this string too.
const std::string SingleProbeName = "Ferrox::MediatorTesting::SingleProbe";

// Builds the whole warning for a failed lookup, full stop included, because the tests compare
// complete lines and not fragments.
std::string NotFound(const std::string& typeName) {
    return "Object of type " + typeName + " was not found in the Mediator.";
}

class SingleRegistration : public MediatorFixture {
protected:
    // Checks on each call that the returned bool and the out pointer agree, so the tests that use
    // it only need to compare the pointer. The check is an EXPECT, so a disagreement fails the
    // test but still hands back what was found. Pass false to look up without a warning.
    SingleProbe* LookUpProbe(bool loging = true) {
        SingleProbe* found = nullptr;
        const bool result = mediator.GetSingleComponent(&caller, found, loging);
        EXPECT_EQ(result, found != nullptr);
        return found;
    }

    CallerA caller;
};

// Components and plain objects share one numbering: the first type gets 0, the second 1, the third
// 2, whatever their kind.
TEST_F(SingleRegistration, GivesEachNewTypeTheNextSlot) {
    EXPECT_EQ(mediator.Add(&Spawn<SingleProbe>(), SetMode::None), 0);
    EXPECT_EQ(mediator.Add(std::make_shared<PlainRecord>(), SetMode::None), 1);
    // Force on a type that has no slot yet is no error. It takes the next free slot just as None
    // would.
    EXPECT_EQ(mediator.Add(&Spawn<OtherSingleProbe>(), SetMode::Force), 2);
    EXPECT_THAT(log.Lines(), IsEmpty()) << log;
}

TEST_F(SingleRegistration, LookupFindsTheRegisteredComponent) {
    SingleProbe& probe = Spawn<SingleProbe>();
    mediator.Add(&probe, SetMode::None);
    EXPECT_EQ(LookUpProbe(), &probe);
    EXPECT_THAT(log.Lines(), IsEmpty()) << log;
}

TEST_F(SingleRegistration, LookupOfAnUnregisteredTypeReportsItOnlyWhenAsked) {
    EXPECT_EQ(LookUpProbe(false), nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty()) << log;
    // The quiet lookup has already left the log empty, so the single line expected next can only
    // come from this call.
    EXPECT_EQ(LookUpProbe(true), nullptr);
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning, NotFound(SingleProbeName))));
}

TEST_F(SingleRegistration, MissLeavesTheOutParameterEmpty) {
    SingleProbe& other = Spawn<SingleProbe>();
    // Starts out pointing at a real object, so the test would notice a miss that returned false
    // but left the old pointer in place.
    SingleProbe* found = &other;
    EXPECT_FALSE(mediator.GetSingleComponent(&caller, found, false));
    EXPECT_EQ(found, nullptr);
}

TEST_F(SingleRegistration, NoneOverALiveComponentIsRefusedAndTheFirstStays) {
    SingleProbe& first = Spawn<SingleProbe>();
    SingleProbe& second = Spawn<SingleProbe>();
    ASSERT_EQ(mediator.Add(&first, SetMode::None), 0);

    // -1 is the refusal value. Slots count from 0, so it can't be mistaken for one.
    EXPECT_EQ(mediator.Add(&second, SetMode::None), -1);
    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine(LogType::Warning, "The object is already registered! " + SingleProbeName)));
    // The refusal must not have touched the slot: the first component is still the one handed out.
    EXPECT_EQ(LookUpProbe(), &first);
}

TEST_F(SingleRegistration, ForceOverALiveComponentKeepsTheSlotAndReplacesItSilently) {
    // Takes slot 0, so the probe lands in slot 1. A replacement that wrongly answered with slot 0
    // or opened slot 2 would then show up.
    mediator.Add(&Spawn<OtherSingleProbe>(), SetMode::None);
    SingleProbe& first = Spawn<SingleProbe>();
    SingleProbe& second = Spawn<SingleProbe>();
    ASSERT_EQ(mediator.Add(&first, SetMode::None), 1);

    EXPECT_EQ(mediator.Add(&second, SetMode::Force), 1);
    EXPECT_EQ(LookUpProbe(), &second);
    EXPECT_THAT(log.Lines(), IsEmpty()) << log;
}

TEST_F(SingleRegistration, RegistersUnderTheStaticTypeNotTheRunTimeType) {
    DerivedProbe& derived = Spawn<DerivedProbe>();
    // The explicit template argument picks the key. Without it the type would be deduced from the
    // pointer and the object would be filed under DerivedProbe.
    mediator.Add<SingleProbe>(&derived, SetMode::None);

    EXPECT_EQ(LookUpProbe(), &derived);
    DerivedProbe* asDerived = nullptr;
    // A key matches one exact type, so this misses although the registered object really is a
    // DerivedProbe. The logging argument is left out, and the warning expected below shows that
    // lookups report by default.
    EXPECT_FALSE(mediator.GetSingleComponent(&caller, asDerived));
    EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre(NotFound("Ferrox::MediatorTesting::DerivedProbe")));
}

// ---- a destroyed component drops out at the next lookup

enum class DestroyWay { EndOfFrame, Immediate };

// Runs each test once per way of destroying. It has its own fixture class because GoogleTest needs
// the parameter interface for TEST_P, while the plain tests above take no parameter.
class DestroyedComponent : public SingleRegistration, public testing::WithParamInterface<DestroyWay> {
protected:
    // The end-of-frame way has to step a frame before the destruction takes effect, while the
    // immediate way needs none. The tests must not use the probe after this returns.
    void DestroyProbe(SingleProbe& probe) {
        if (GetParam() == DestroyWay::EndOfFrame) {
            DestroyAndStep(probe);
        } else {
            Veltra::Object::DestroyImmediate(probe);
        }
    }
};

TEST_P(DestroyedComponent, IsNotFoundAndItsSlotIsEmptied) {
    mediator.Add(&Spawn<OtherSingleProbe>(), SetMode::None);
    SingleProbe& probe = Spawn<SingleProbe>();
    mediator.Add(&probe, SetMode::None);
    DestroyProbe(probe);

    // This lookup comes before the checks on the entry because it is the lookup that notices the
    // destroyed component and empties the slot.
    EXPECT_EQ(LookUpProbe(), nullptr);
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning, NotFound(SingleProbeName))));
    // The entry itself outlives the component. It keeps index 1, since OtherSingleProbe took 0,
    // and it keeps its kind; only the existence flag and the slot's content are cleared. The kept
    // index is what lets a later registration return to the same slot.
    const auto& entry = mediator.SingleComponents().ComponentsList().at(TypeKey::Of<SingleProbe>());
    EXPECT_FALSE(entry.isExist);
    EXPECT_EQ(entry.index, 1);
    EXPECT_EQ(entry.componentType, ComponentType::VeltraType);
    EXPECT_TRUE(mediator.SingleComponents().Item(TypeKey::Of<SingleProbe>())->IsEmpty());
}

TEST_P(DestroyedComponent, CanBeReplacedWithNoneIntoTheSameSlot) {
    mediator.Add(&Spawn<OtherSingleProbe>(), SetMode::None);
    SingleProbe& first = Spawn<SingleProbe>();
    ASSERT_EQ(mediator.Add(&first, SetMode::None), 1);
    DestroyProbe(first);

    SingleProbe& second = Spawn<SingleProbe>();
    // No lookup has run since the destruction, so Add has to find out by itself that the old
    // component is gone. It then accepts None, which it would refuse over a live component.
    EXPECT_EQ(mediator.Add(&second, SetMode::None), 1);
    EXPECT_EQ(LookUpProbe(), &second);
    // Two types were registered, so there are two slots. A third would mean that the replacement
    // had been appended instead of reusing slot 1.
    EXPECT_EQ(mediator.SingleComponents().SlotCount(), 2u);
    EXPECT_THAT(log.Lines(), IsEmpty()) << log;
}

TEST_P(DestroyedComponent, CanBeReplacedAfterALookupHasEmptiedTheSlot) {
    SingleProbe& first = Spawn<SingleProbe>();
    ASSERT_EQ(mediator.Add(&first, SetMode::None), 0);
    DestroyProbe(first);
    // Unlike the test before, the slot is already emptied by a lookup when the second probe
    // arrives. Registration must still lead back to slot 0. The lookup is quiet because its
    // warning is of no interest here.
    ASSERT_EQ(LookUpProbe(false), nullptr);

    SingleProbe& second = Spawn<SingleProbe>();
    EXPECT_EQ(mediator.Add(&second, SetMode::None), 0);
    EXPECT_EQ(LookUpProbe(), &second);
}

INSTANTIATE_TEST_SUITE_P(Registry, DestroyedComponent, testing::Values(DestroyWay::EndOfFrame, DestroyWay::Immediate),
                         [](const testing::TestParamInfo<DestroyWay>& caseInfo) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return caseInfo.param == DestroyWay::EndOfFrame ? std::string("DestroyedAtEndOfFrame")
                                                                             : std::string("DestroyedImmediately");
                         });

// ---- plain objects

TEST_F(SingleRegistration, PlainObjectIsNeverGoneSoNoneCannotReplaceIt) {
    auto first = std::make_shared<PlainRecord>();
    ASSERT_EQ(mediator.Add(first, SetMode::None), 0);
    // The weak pointer observes the record without owning it. Once the local pointer is reset, the
    // registry is the only possible owner left.
    std::weak_ptr<PlainRecord> watch = first;
    first.reset();

    // A destroyed component gives way to None, but a plain object has no destroyed state while the
    // registry owns it, so only Force can replace it.
    EXPECT_EQ(mediator.Add(std::make_shared<PlainRecord>(), SetMode::None), -1);
    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine(LogType::Warning,
                                    "The object is already registered! Ferrox::MediatorTesting::PlainRecord")));
    std::shared_ptr<PlainRecord> found;
    EXPECT_TRUE(mediator.GetSingleComponent(&caller, found));
    // If the registry had let the record go, both sides could be null and compare equal. The check
    // that follows rules that out.
    EXPECT_EQ(found, watch.lock());
    EXPECT_NE(found, nullptr) << "the registry keeps a registered plain object alive";
}

TEST_F(SingleRegistration, ForceReplacesAPlainObject) {
    mediator.Add(std::make_shared<PlainRecord>(), SetMode::None);
    auto second = std::make_shared<PlainRecord>();
    second->value = 5;

    EXPECT_EQ(mediator.Add(second, SetMode::Force), 0);
    // A plain object can also be fetched through a raw pointer, which doesn't own it. Here the
    // registry and the local shared pointer keep it alive.
    PlainRecord* found = nullptr;
    EXPECT_TRUE(mediator.GetSingleComponent(&caller, found));
    EXPECT_EQ(found, second.get());
    EXPECT_THAT(log.Lines(), IsEmpty()) << log;
}

TEST_F(SingleRegistration, ReplacedPlainObjectIsReleased) {
    auto first = std::make_shared<PlainRecord>();
    std::weak_ptr<PlainRecord> watch = first;
    // Moved in, not copied: a local owner left behind would keep the record alive and the final
    // check would fail whatever the registry did.
    mediator.Add(std::move(first), SetMode::None);
    mediator.Add(std::make_shared<PlainRecord>(), SetMode::Force);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SingleRegistration, PlainObjectOverADestroyedComponentIsAKindMismatch) {
    ProbeServiceComponent& component = Spawn<ProbeServiceComponent>();
    ASSERT_EQ(mediator.Add<IProbeService>(&component, SetMode::None), 0);
    DestroyAndStep(component);

    // The slot remembers the kind of its last occupant even when that one is destroyed. None may
    // refill it with another component, but not with a plain object, so the answer is -1 and not
    // 0.
    EXPECT_EQ(mediator.Add<IProbeService>(std::make_shared<ProbeService>(), SetMode::None), -1);
    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine(LogType::Warning,
                                    "The object is already registered another type "
                                    "Ferrox::MediatorTesting::IProbeService | current type ObjectType --> exist type "
                                    "VeltraType >>> USE Fores Mode")));
    // The refused service must not have slipped in: the slot stays empty and the lookup below
    // finds nothing.
    EXPECT_TRUE(mediator.SingleComponents().Item(TypeKey::Of<IProbeService>())->IsEmpty());
    IProbeService* found = nullptr;
    EXPECT_FALSE(mediator.GetSingleComponent(&caller, found, false));
}

TEST_F(SingleRegistration, ForceTakesADestroyedComponentsSlotForAPlainObject) {
    ProbeServiceComponent& component = Spawn<ProbeServiceComponent>();
    mediator.Add<IProbeService>(&component, SetMode::None);
    DestroyAndStep(component);

    auto service = std::make_shared<ProbeService>();
    // Force may change the kind as well as the object. The index stays 0 while the recorded kind
    // turns from VeltraType to ObjectType.
    EXPECT_EQ(mediator.Add<IProbeService>(service, SetMode::Force), 0);
    EXPECT_EQ(mediator.SingleComponents().ComponentsList().at(TypeKey::Of<IProbeService>()).componentType,
              ComponentType::ObjectType);
    IProbeService* found = nullptr;
    EXPECT_TRUE(mediator.GetSingleComponent(&caller, found));
    EXPECT_EQ(found, service.get());
}

// ---- interface keys

TEST_F(SingleRegistration, InterfaceKeyIsFoundByTheInterfaceOnly) {
    auto service = std::make_shared<ProbeService>();
    mediator.Add<IProbeService>(service, SetMode::None);

    IProbeService* byInterface = nullptr;
    EXPECT_TRUE(mediator.GetSingleComponent(&caller, byInterface));
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_EQ(byInterface, service.get());
    EXPECT_EQ(byInterface->Answer(), 42);

    // The object is a ProbeService, but it was filed under IProbeService only. The registry
    // doesn't search other keys for a fitting object.
    std::shared_ptr<ProbeService> byClass;
    EXPECT_FALSE(mediator.GetSingleComponent(&caller, byClass));
    EXPECT_EQ(byClass, nullptr);
    EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre(NotFound("Ferrox::MediatorTesting::ProbeService")));
}

TEST_F(SingleRegistration, InterfaceKeyCanHoldAComponentAndSeesItDestroyed) {
    ProbeServiceComponent& component = Spawn<ProbeServiceComponent>();
    mediator.Add<IProbeService>(&component, SetMode::None);

    IProbeService* found = nullptr;
    ASSERT_TRUE(mediator.GetSingleComponent(&caller, found));
    // Compared as interface pointers, since a base class part may lie at a different address than
    // the whole component.
    EXPECT_EQ(found, static_cast<IProbeService*>(&component));
    EXPECT_EQ(found->Answer(), 7);

    DestroyAndStep(component);
    // The pointer still holds the address from the first lookup, so this also checks that a miss
    // overwrites a stale value with null.
    EXPECT_FALSE(mediator.GetSingleComponent(&caller, found, false));
    EXPECT_EQ(found, nullptr);
}

// The engine decides how long a component lives, so a shared pointer to one could not keep its
// promise. The lookup returns false and gives the reason, although the object is registered and a
// raw pointer would find it.
TEST_F(SingleRegistration, SharedFormOfAnEngineObjectFailsInsteadOfGivingNull) {
    ProbeServiceComponent& component = Spawn<ProbeServiceComponent>();
    mediator.Add<IProbeService>(&component, SetMode::None);

    std::shared_ptr<IProbeService> shared;
    EXPECT_FALSE(mediator.GetSingleComponent(&caller, shared));
    EXPECT_EQ(shared, nullptr);
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre(testing::HasSubstr("is an engine object and cannot be shared")));

    // Cleared so that the warning above doesn't hide whether the quiet lookup logs anything.
    log.Clear();
    EXPECT_FALSE(mediator.GetSingleComponent(&caller, shared, false));
    EXPECT_TRUE(log.Empty()) << log;
}

TEST_F(SingleRegistration, RawPointerToAPlainObjectIsRefused) {
    // A local object that is no component. The registry could neither own it through a raw pointer
    // nor learn of its end from the engine, so it asks for a std::shared_ptr, and does so as an
    // error, not a warning.
    ProbeService service;
    EXPECT_EQ(mediator.Add<IProbeService>(&service, SetMode::None), -1);
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Error, testing::HasSubstr("std::shared_ptr"))));
    IProbeService* found = nullptr;
    EXPECT_FALSE(mediator.GetSingleComponent(&caller, found, false));
}

// ---- types the registry refuses

TEST_F(SingleRegistration, TypeWithoutMarkerIsRefusedEveryTime) {
    Unmarked& component = Spawn<Unmarked>();
    EXPECT_EQ(mediator.Add(&component, SetMode::None), -1);
    // Force overrides an occupied slot but not a missing marker. The refusal is also logged anew
    // each time, which is why the same line is expected twice.
    EXPECT_EQ(mediator.Add(&component, SetMode::Force), -1);
    EXPECT_EQ(mediator.Add(std::make_shared<UnmarkedRecord>(), SetMode::None), -1);

    EXPECT_THAT(
        log.Lines(),
        ElementsAre(
            LogLine(LogType::Warning, "Not implemented interface for the mediator. Ferrox::MediatorTesting::Unmarked"),
            LogLine(LogType::Warning, "Not implemented interface for the mediator. Ferrox::MediatorTesting::Unmarked"),
            LogLine(LogType::Warning,
                    "Not implemented interface for the mediator. "
                    "Ferrox::MediatorTesting::UnmarkedRecord")));
    // A refusal leaves no trace: neither a remembered marker nor a slot.
    EXPECT_FALSE(mediator.TypeOfInterfaces().contains(TypeKey::Of<Unmarked>()));
    EXPECT_FALSE(mediator.TypeOfInterfaces().contains(TypeKey::Of<UnmarkedRecord>()));
    EXPECT_EQ(mediator.SingleComponents().SlotCount(), 0u);
}

TEST_F(SingleRegistration, RemembersEachRegisteredTypesMarker) {
    mediator.Add(&Spawn<SingleProbe>(), SetMode::None);
    mediator.Add(std::make_shared<PlainGroupItem>(), SetMode::None);
    mediator.Add<IProbeService>(std::make_shared<ProbeService>(), SetMode::None);

    const auto& interfaces = mediator.TypeOfInterfaces();
    // Three registrations give three entries, keyed by the type used to register. The service
    // therefore appears as IProbeService, and ProbeService gets no entry of its own.
    EXPECT_EQ(interfaces.size(), 3u);
    EXPECT_EQ(interfaces.at(TypeKey::Of<SingleProbe>()), IMediatorInterfaces::ISingleComponent);
    EXPECT_EQ(interfaces.at(TypeKey::Of<PlainGroupItem>()), IMediatorInterfaces::IComponents);
    EXPECT_EQ(interfaces.at(TypeKey::Of<IProbeService>()), IMediatorInterfaces::ISingleComponent);
}

// The single marker wins over the group marker: the component is found by the single lookup, and
// the group lookup for the same type fails.
TEST_F(SingleRegistration, TypeWithBothMarkersIsASingleComponent) {
    BothMarkers& component = Spawn<BothMarkers>();
    EXPECT_EQ(mediator.Add(&component, SetMode::None), 0);

    BothMarkers* single = nullptr;
    EXPECT_TRUE(mediator.GetSingleComponent(&caller, single));
    EXPECT_EQ(single, &component);
    const General::Mediator::ComponentGroup<BothMarkers>* group = nullptr;
    EXPECT_FALSE(mediator.GetComponents(&caller, group, false));
    EXPECT_EQ(mediator.TypeOfInterfaces().at(TypeKey::Of<BothMarkers>()), IMediatorInterfaces::ISingleComponent);
}

// ---- missing values and lists

struct MissingInputCase {
    std::string name;
    // A plain function pointer, so only lambdas without captures fit. Whatever they need must come
    // from the parameter or from namespace scope.
    int (*add)(General::Mediator::IMediator&);
    std::string message;
};

class MissingInput : public MediatorFixture, public testing::WithParamInterface<MissingInputCase> {};

TEST_P(MissingInput, IsRefusedWithAnInformationLine) {
    EXPECT_EQ(GetParam().add(mediator), -1);
    // Exactly one line is expected, even when value and permissions are both missing. In that case
    // the value is checked first and the permissions are not reported.
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Log, GetParam().message)));
    EXPECT_EQ(mediator.SingleComponents().SlotCount(), 0u);
    EXPECT_EQ(mediator.Components().SlotCount(), 0u);
    EXPECT_TRUE(mediator.TypeOfInterfaces().empty()) << "nothing is learnt about a type offered without a value";
}

// Kept at namespace scope so that a lambda without captures can use it.
const TypeKey AllowedCallers[] = {TypeKey::Of<CallerA>()};

INSTANTIATE_TEST_SUITE_P(
    Registry, MissingInput,
    testing::Values(
        MissingInputCase{"NullComponent",
                         [](General::Mediator::IMediator& m) { return m.Add<SingleProbe>(nullptr, SetMode::None); },
                         "Value is null."},
        MissingInputCase{
            "NullPlainObject",
            [](General::Mediator::IMediator& m) { return m.Add(std::shared_ptr<PlainRecord>(), SetMode::Force); },
            "Value is null."},
        MissingInputCase{
            "NullGroupMember",
            [](General::Mediator::IMediator& m) { return m.Add(std::shared_ptr<PlainGroupItem>(), SetMode::None); },
            "Value is null."},
        MissingInputCase{"NullValueWithPermissions",
                         [](General::Mediator::IMediator& m) {
                             // A usable permission list doesn't make up for the missing value.
                             return m.Add(std::shared_ptr<PlainRecord>(), SetMode::None, AllowedCallers);
                         },
                         "Value is null."},
        MissingInputCase{
            "NullValueAndNullPermissions",
            [](General::Mediator::IMediator& m) { return m.Add<SingleProbe>(nullptr, SetMode::None, std::nullopt); },
            "Value is null."},
        MissingInputCase{"NullPermissions",
                         [](General::Mediator::IMediator& m) {
                             // The value is valid here, so the refusal can only come from the
                             // missing permission list, which std::nullopt stands for.
                             return m.Add(std::make_shared<PlainRecord>(), SetMode::None, std::nullopt);
                         },
                         "PermissionTypes is null."}),
    [](const testing::TestParamInfo<MissingInputCase>& caseInfo) { return caseInfo.param.name; });

// The lists' own guard, behind the registry's: a missing value gives 0, not -1.
TEST(ComponentListsGuard, MissingValueGivesZeroAndAWarningWithoutFullStop) {
    // This test has no fixture, so it captures the log itself. The capture must exist before the
    // first call that logs.
    Veltra::Testing::LogCapture log;
    General::Mediator::SingleComponentList single;
    General::Mediator::ComponentList group;

    // Force doesn't get an empty value past the guard either.
    EXPECT_EQ(single.Add(TypeKey::Of<PlainRecord>(), {}, SetMode::Force), 0);
    EXPECT_EQ(group.Add(TypeKey::Of<PlainGroupItem>(), {}, &General::Mediator::ComponentGroup<PlainGroupItem>::Make),
              0);
    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine(LogType::Warning, "Value is null"), LogLine(LogType::Warning, "Value is null")));
    // The returned 0 looks like the first slot, so only the count shows that nothing was stored.
    EXPECT_EQ(single.SlotCount(), 0u);
    EXPECT_EQ(group.SlotCount(), 0u);
}

}  // namespace
}  // namespace Ferrox::MediatorTesting
