// Who may look a type up: permission lists and locks, in the checker and in the registry.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mediator/MediatorFixture.h"
#include "core/mediator/MediatorTestTypes.h"
#include "core/mediator/PermissionChecker.h"

namespace Ferrox::MediatorTesting {
namespace {

using General::Mediator::ComponentGroup;
using General::Mediator::PermissionChecker;
using General::Mediator::PermissionStates;
using General::Mediator::PermissionTypes;
using General::Mediator::SetMode;
using General::Mediator::TypeKey;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Veltra::LogType;
using Veltra::Testing::LogCapture;
using Veltra::Testing::LogLine;

const TypeKey OnlyA[] = {TypeKey::Of<CallerA>()};
const TypeKey OnlyB[] = {TypeKey::Of<CallerB>()};
// CallerB is listed twice on purpose: a repeated entry must not disturb the match for CallerA.
const TypeKey AAndBTwice[] = {TypeKey::Of<CallerA>(), TypeKey::Of<CallerB>(), TypeKey::Of<CallerB>()};

// ---- the checker on its own

TEST(PermissionChecker, UnrestrictedTypeIsOpenToEveryCaller) {
    PermissionChecker checker;
    // No list is an answer of its own, apart from a refusal; the registry lets such lookups
    // through, as the NoListNoLock case shows.
    EXPECT_EQ(checker.CheckPermission(TypeKey::Of<CallerA>(), TypeKey::Of<PlainRecord>()),
              PermissionStates::PermissionNotFound);
}

TEST(PermissionChecker, ListedCallersHaveAccessOthersDoNot) {
    PermissionChecker checker;
    checker.SetPermission(TypeKey::Of<PlainRecord>(), OnlyA);
    EXPECT_EQ(checker.CheckPermission(TypeKey::Of<CallerA>(), TypeKey::Of<PlainRecord>()),
              PermissionStates::HaveAccess);
    EXPECT_EQ(checker.CheckPermission(TypeKey::Of<CallerB>(), TypeKey::Of<PlainRecord>()),
              PermissionStates::HaveNoAccess);
    // CallerB is refused for PlainRecord only. A type without a list stays unrestricted, whoever
    // asks.
    EXPECT_EQ(checker.CheckPermission(TypeKey::Of<CallerB>(), TypeKey::Of<SingleProbe>()),
              PermissionStates::PermissionNotFound);
}

TEST(PermissionChecker, NewListReplacesTheOldAndAnEmptyOneIsIgnored) {
    PermissionChecker checker;
    checker.SetPermission(TypeKey::Of<PlainRecord>(), OnlyA);
    // The second list replaces the first and does not extend it, so CallerA, admitted a moment
    // ago, is now refused.
    checker.SetPermission(TypeKey::Of<PlainRecord>(), OnlyB);
    EXPECT_EQ(checker.CheckPermission(TypeKey::Of<CallerA>(), TypeKey::Of<PlainRecord>()),
              PermissionStates::HaveNoAccess);

    LogCapture log;
    // An empty list is skipped in silence and the one naming CallerB stays in force. An absent
    // list, std::nullopt, also changes nothing but is reported, as the cases further down show.
    checker.SetPermission(TypeKey::Of<PlainRecord>(), std::span<const TypeKey>{});
    EXPECT_EQ(checker.CheckPermission(TypeKey::Of<CallerB>(), TypeKey::Of<PlainRecord>()),
              PermissionStates::HaveAccess);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(PermissionChecker, LockIsSetClearedAndOnlyTrueCounts) {
    PermissionChecker checker;
    EXPECT_FALSE(checker.IsLocked(TypeKey::Of<PlainRecord>()));
    checker.SetLock(TypeKey::Of<PlainRecord>(), true);
    EXPECT_TRUE(checker.IsLocked(TypeKey::Of<PlainRecord>()));
    // A lock holds for the one type it was set on.
    EXPECT_FALSE(checker.IsLocked(TypeKey::Of<SingleProbe>()));
    checker.SetLock(TypeKey::Of<PlainRecord>(), false);
    EXPECT_FALSE(checker.IsLocked(TypeKey::Of<PlainRecord>()));
}

struct MissingTypeCase {
    std::string name;
    // A plain function pointer, so the lambdas in the cases cannot capture and must work on the
    // checker they are given.
    void (*call)(PermissionChecker&);
    std::string message;
};

class CheckerMissingType : public testing::TestWithParam<MissingTypeCase> {};

TEST_P(CheckerMissingType, WritesAnInformationLineAndChangesNothing) {
    PermissionChecker checker;
    // The list is there to be damaged: had a faulty call stored its OnlyB list or dropped this
    // one, CallerB would no longer get HaveNoAccess below.
    checker.SetPermission(TypeKey::Of<PlainRecord>(), OnlyA);
    LogCapture log;

    GetParam().call(checker);

    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Log, GetParam().message)));
    EXPECT_EQ(checker.CheckPermission(TypeKey::Of<CallerB>(), TypeKey::Of<PlainRecord>()),
              PermissionStates::HaveNoAccess);
    EXPECT_FALSE(checker.IsLocked(TypeKey::Of<PlainRecord>()));
}

INSTANTIATE_TEST_SUITE_P(
    Registry, CheckerMissingType,
    testing::Values(MissingTypeCase{"SetPermissionWithoutType",
                                    [](PermissionChecker& c) { c.SetPermission(TypeKey(), OnlyB); }, "Type is null."},
                    MissingTypeCase{
                        "SetPermissionWithoutTypes",
                        [](PermissionChecker& c) { c.SetPermission(TypeKey::Of<PlainRecord>(), std::nullopt); },
                        "Types is null."},
                    MissingTypeCase{"SetLockWithoutType", [](PermissionChecker& c) { c.SetLock(TypeKey(), true); },
                                    "Type is null."},
                    MissingTypeCase{"IsLockedWithoutType",
                                    [](PermissionChecker& c) { EXPECT_FALSE(c.IsLocked(TypeKey())); }, "Type is null."},
                    MissingTypeCase{"CheckWithoutCaller",
                                    [](PermissionChecker& c) {
                                        // PlainRecord has a list by now, yet a call without a
                                        // caller is answered as if there were none; the
                                        // information line is the only sign of the missing
                                        // argument.
                                        EXPECT_EQ(c.CheckPermission(TypeKey(), TypeKey::Of<PlainRecord>()),
                                                  PermissionStates::PermissionNotFound);
                                    },
                                    "AppealType is null."},
                    MissingTypeCase{"CheckWithoutRequestedType",
                                    [](PermissionChecker& c) {
                                        // Without a requested type there is no list to consult, so
                                        // the answer is again PermissionNotFound.
                                        EXPECT_EQ(c.CheckPermission(TypeKey::Of<CallerB>(), TypeKey()),
                                                  PermissionStates::PermissionNotFound);
                                    },
                                    "CheckType is null"}),
    [](const testing::TestParamInfo<MissingTypeCase>& caseInfo) { return caseInfo.param.name; });

// ---- lookups through the registry

std::string NoAccess(const std::string& caller) {
    return "Have No Access Ferrox::MediatorTesting::" + caller + " -> Ferrox::MediatorTesting::PlainRecord";
}
// Written for a refused or locked record as well as for one that was never added, so this line
// alone does not tell the reasons apart.
const std::string RecordNotFound = "Object of type Ferrox::MediatorTesting::PlainRecord was not found in the Mediator.";

struct AccessCase {
    std::string name;
    PermissionTypes permissions;  // std::nullopt: registered without a list
    bool locked;
    bool loging;
    bool expectFound;
    // In the order they are written: a refusal comes before the not-found line.
    std::vector<std::string> expectedWarnings;
};

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class LookupAccess : public MediatorFixture, public testing::WithParamInterface<AccessCase> {};

TEST_P(LookupAccess, FollowsTheListAndTheLock) {
    const AccessCase& c = GetParam();
    auto record = std::make_shared<PlainRecord>();
    // A case without a list leaves the argument out. An empty list still takes this branch,
    // because an optional that holds an empty span tests true.
    if (c.permissions) {
        ASSERT_EQ(mediator.Add(record, SetMode::None, c.permissions), 0);
    } else {
        ASSERT_EQ(mediator.Add(record, SetMode::None), 0);
    }
    mediator.SetLock<PlainRecord>(c.locked);
    // Drops whatever the setup wrote, so the counts below cover the lookup alone.
    log.Clear();

    const CallerA caller;
    PlainRecord* found = nullptr;
    EXPECT_EQ(mediator.GetSingleComponent(&caller, found, c.loging), c.expectFound);
    EXPECT_EQ(found, c.expectFound ? record.get() : nullptr);
    EXPECT_THAT(log.Messages(LogType::Warning), ElementsAreArray(c.expectedWarnings));
    // The check above sees warnings only; equal sizes show that no line of another level was
    // written.
    EXPECT_EQ(log.Size(), c.expectedWarnings.size()) << log;
}

// CallerA always asks. Against OnlyB it is refused with two warnings, the refusal and then the
// not-found line; turning loging off removes the second but not the first. A locked type gives
// only the not-found line, even in LockedAndNotListed, so the lock is decided before the list and
// no refusal is written. LockedAndListed shows that being listed does not get past a lock.
INSTANTIATE_TEST_SUITE_P(
    Registry, LookupAccess,
    testing::Values(AccessCase{"NoListNoLock", std::nullopt, false, true, true, {}},
                    AccessCase{"CallerListed", OnlyA, false, true, true, {}},
                    AccessCase{"CallerListedAmongOthers", AAndBTwice, false, true, true, {}},
                    AccessCase{"CallerNotListed", OnlyB, false, true, false, {NoAccess("CallerA"), RecordNotFound}},
                    AccessCase{"CallerNotListedQuietly", OnlyB, false, false, false, {NoAccess("CallerA")}},
                    AccessCase{"EmptyListRestrictsNothing", std::span<const TypeKey>{}, false, true, true, {}},
                    AccessCase{"Locked", std::nullopt, true, true, false, {RecordNotFound}},
                    AccessCase{"LockedQuietly", std::nullopt, true, false, false, {}},
                    AccessCase{"LockedAndListed", OnlyA, true, true, false, {RecordNotFound}},
                    AccessCase{"LockedAndNotListed", OnlyB, true, true, false, {RecordNotFound}}),
    [](const testing::TestParamInfo<AccessCase>& caseInfo) { return caseInfo.param.name; });

class RegistryPermissions : public MediatorFixture {
protected:
    // The caller counts only by its type, so a fresh object will do. The lookup is quiet about a
    // missing record, but a refusal by the list still writes its warning.
    template <typename Caller>
    bool CanLookUp() {
        const Caller caller;
        PlainRecord* found = nullptr;
        return mediator.GetSingleComponent(&caller, found, false);
    }
};

// Callers known to the registry only through a base-class pointer.
struct BaseCaller {
    // A virtual member makes the type polymorphic, which is what lets the run-time type be read
    // through a base pointer.
    virtual ~BaseCaller() = default;
};
struct ListedCaller final : BaseCaller {};
struct UnlistedCaller final : BaseCaller {};

TEST_F(RegistryPermissions, TheCallerIsNamedByItsRunTimeType) {
    const TypeKey onlyListed[] = {TypeKey::Of<ListedCaller>()};
    mediator.Add(std::make_shared<PlainRecord>(), SetMode::None, onlyListed);
    const ListedCaller listed;
    const UnlistedCaller unlisted;
    const BaseCaller* asBase = &listed;
    PlainRecord* found = nullptr;

    EXPECT_TRUE(mediator.GetSingleComponent(asBase, found, false));
    // The pointer keeps its static type and only the object behind it changes, so the different
    // answer must come from the run-time type.
    asBase = &unlisted;
    EXPECT_FALSE(mediator.GetSingleComponent(asBase, found, false));
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre("Have No Access Ferrox::MediatorTesting::(anonymous namespace)::UnlistedCaller -> "
                            "Ferrox::MediatorTesting::PlainRecord"));
}

TEST_F(RegistryPermissions, AListedBaseTypeDoesNotAdmitItsDerivedTypes) {
    const TypeKey onlyBase[] = {TypeKey::Of<BaseCaller>()};
    mediator.Add(std::make_shared<PlainRecord>(), SetMode::None, onlyBase);
    const ListedCaller derived;
    const BaseCaller base;
    const BaseCaller* asBase = &derived;
    PlainRecord* found = nullptr;

    // Callers are matched by exact type. Listing BaseCaller admits a plain BaseCaller object but
    // not a ListedCaller, although it derives from it.
    EXPECT_FALSE(mediator.GetSingleComponent(asBase, found, false));
    EXPECT_TRUE(mediator.GetSingleComponent(&base, found, false));
}

TEST_F(RegistryPermissions, EmptyListKeepsTheEarlierOne) {
    mediator.Add(std::make_shared<PlainRecord>(), SetMode::None, OnlyB);
    // Force lets the second record be registered, but its empty list does not lift the restriction
    // that came with the first.
    mediator.Add(std::make_shared<PlainRecord>(), SetMode::Force, std::span<const TypeKey>{});
    EXPECT_FALSE(CanLookUp<CallerA>());
    EXPECT_TRUE(CanLookUp<CallerB>());
}

TEST_F(RegistryPermissions, ListIsRecordedEvenWhenTheRegistrationIsRefused) {
    mediator.Add(std::make_shared<PlainRecord>(), SetMode::None, OnlyB);
    // The slot is taken and SetMode::None does not replace it, hence -1. The list is stored all
    // the same, so the record registered first is now open to CallerA and closed to CallerB.
    EXPECT_EQ(mediator.Add(std::make_shared<PlainRecord>(), SetMode::None, OnlyA), -1);
    EXPECT_TRUE(CanLookUp<CallerA>());
    EXPECT_FALSE(CanLookUp<CallerB>());
}

TEST_F(RegistryPermissions, ListOfATypeWithoutMarkerIsNotRecorded) {
    // The type carries neither marker, so the registration is refused and, unlike a refusal over a
    // taken slot, leaves no list behind.
    EXPECT_EQ(mediator.Add(std::make_shared<UnmarkedRecord>(), SetMode::None, OnlyB), -1);
    EXPECT_EQ(mediator.Permissions().CheckPermission(TypeKey::Of<CallerA>(), TypeKey::Of<UnmarkedRecord>()),
              PermissionStates::PermissionNotFound);
}

TEST_F(RegistryPermissions, UnlockingOpensTheTypeAgain) {
    mediator.Add(std::make_shared<PlainRecord>(), SetMode::None);
    // The lock is set by key here, while other tests name the type as a template argument; both
    // reach the same lookups.
    mediator.SetLock(TypeKey::Of<PlainRecord>(), true);
    EXPECT_FALSE(CanLookUp<CallerA>());
    mediator.SetLock(TypeKey::Of<PlainRecord>(), false);
    EXPECT_TRUE(CanLookUp<CallerA>());
}

TEST_F(RegistryPermissions, LockWithoutTypeIsReported) {
    mediator.SetLock(TypeKey(), true);
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Log, "Type is null.")));
}

TEST_F(RegistryPermissions, GroupLookupsFollowListsAndLocks) {
    const TypeKey onlyB[] = {TypeKey::Of<CallerB>()};
    // The list is kept under the member type and governs the whole group, so the refusal below
    // names PlainGroupItem and not its ComponentGroup.
    mediator.Add(std::make_shared<PlainGroupItem>(), SetMode::None, onlyB);
    const CallerA a;
    const CallerB b;
    const ComponentGroup<PlainGroupItem>* group = nullptr;

    EXPECT_FALSE(mediator.GetComponents(&a, group, false));
    EXPECT_THAT(
        log.Messages(LogType::Warning),
        ElementsAre("Have No Access Ferrox::MediatorTesting::CallerA -> Ferrox::MediatorTesting::PlainGroupItem"));
    EXPECT_TRUE(mediator.GetComponents(&b, group, false));

    mediator.SetLock<PlainGroupItem>(true);
    // CallerB is on the list and was just served, yet the lock shuts it out as well.
    EXPECT_FALSE(mediator.GetComponents(&b, group, false));
    // The pointer still held the group from the successful lookup; a failed one must reset it, so
    // that callers are not left with an old result.
    EXPECT_EQ(group, nullptr);
}

}  // namespace
}  // namespace Ferrox::MediatorTesting
