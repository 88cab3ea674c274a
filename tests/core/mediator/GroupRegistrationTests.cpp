// Component groups: any number of objects under one type, handed out as one list.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mediator/MediatorFixture.h"
#include "core/mediator/MediatorTestTypes.h"

namespace Ferrox::MediatorTesting {
namespace {

using General::Mediator::ComponentGroup;
using General::Mediator::SetMode;
using testing::ElementsAre;
using testing::IsEmpty;
using Veltra::LogType;
using Veltra::Testing::LogLine;

class GroupRegistration : public MediatorFixture {
protected:
    // The returned flag and the pointer must agree: true comes with a group, false with null. With
    // loging off, a missing group is not reported.
    const ComponentGroup<GroupProbe>* LookUpGroup(bool loging = true) {
        const ComponentGroup<GroupProbe>* group = nullptr;
        const bool result = mediator.GetComponents(&caller, group, loging);
        EXPECT_EQ(result, group != nullptr);
        return group;
    }
    // Hands back a copy of the list. A group that was never registered also comes out empty here,
    // so a test that must tell the two apart calls LookUpGroup itself.
    std::vector<GroupProbe*> Members() {
        const ComponentGroup<GroupProbe>* group = LookUpGroup();
        return group != nullptr ? group->Items() : std::vector<GroupProbe*>{};
    }

    CallerA caller;
};

TEST_F(GroupRegistration, EveryMemberSharesTheGroupsSlotWhateverTheSetMode) {
    // Single components have slots of their own; they do not push groups along.
    mediator.Add(&Spawn<SingleProbe>(), SetMode::None);
    // Groups are numbered by type in order of first registration: PlainGroupItem takes slot 0,
    // GroupProbe takes slot 1, and later probes get 1 again. The single probe added before does
    // not shift these numbers.
    EXPECT_EQ(mediator.Add(std::make_shared<PlainGroupItem>(), SetMode::None), 0);
    EXPECT_EQ(mediator.Add(&Spawn<GroupProbe>(), SetMode::None), 1);
    EXPECT_EQ(mediator.Add(&Spawn<GroupProbe>(), SetMode::None), 1);
    EXPECT_EQ(mediator.Add(&Spawn<GroupProbe>(), SetMode::Force), 1);
    EXPECT_THAT(log.Lines(), IsEmpty()) << log;
}

TEST_F(GroupRegistration, HandsOutEveryMemberInRegistrationOrder) {
    GroupProbe& a = Spawn<GroupProbe>("A");
    GroupProbe& b = Spawn<GroupProbe>("B");
    GroupProbe& c = Spawn<GroupProbe>("C");
    for (GroupProbe* member : {&a, &b, &c}) {
        mediator.Add(member, SetMode::None);
    }
    EXPECT_THAT(Members(), ElementsAre(&a, &b, &c));
}

TEST_F(GroupRegistration, ShrinksAsMembersAreDestroyedAndStaysFoundWhenEmpty) {
    GroupProbe& a = Spawn<GroupProbe>("A");
    GroupProbe& b = Spawn<GroupProbe>("B");
    GroupProbe& c = Spawn<GroupProbe>("C");
    for (GroupProbe* member : {&a, &b, &c}) {
        mediator.Add(member, SetMode::None);
    }

    // The middle member goes first, which shows that the others close up and keep their order.
    DestroyAndStep(b);
    EXPECT_THAT(Members(), ElementsAre(&a, &c));

    DestroyAndStep(a);
    // Takes effect at once, so the list must be right without a frame step in between.
    Veltra::Object::DestroyImmediate(c);
    const ComponentGroup<GroupProbe>* group = LookUpGroup();
    // Null would mean that no group is registered; a group that lost its last member is still
    // found and is merely empty.
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->Empty());
    EXPECT_THAT(log.Lines(), IsEmpty()) << log;
}

TEST_F(GroupRegistration, EmptiedGroupTakesNewMembers) {
    GroupProbe& first = Spawn<GroupProbe>();
    mediator.Add(&first, SetMode::None);
    DestroyAndStep(first);
    ASSERT_THAT(Members(), IsEmpty());

    GroupProbe& second = Spawn<GroupProbe>();
    // The emptied group still holds slot 0, and the new member joins it there.
    EXPECT_EQ(mediator.Add(&second, SetMode::None), 0);
    EXPECT_THAT(Members(), ElementsAre(&second));
}

TEST_F(GroupRegistration, HandsOutTheRegistrysOwnList) {
    GroupProbe& a = Spawn<GroupProbe>("A");
    mediator.Add(&a, SetMode::None);
    const ComponentGroup<GroupProbe>* first = LookUpGroup();

    GroupProbe& b = Spawn<GroupProbe>("B");
    mediator.Add(&b, SetMode::None);
    // The address is unchanged after the second registration, so the pointer taken earlier already
    // shows the new member without another lookup.
    EXPECT_EQ(LookUpGroup(), first);
    EXPECT_THAT(first->Items(), ElementsAre(&a, &b));
}

TEST_F(GroupRegistration, UnregisteredGroupIsReportedByItsListType) {
    EXPECT_EQ(LookUpGroup(false), nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty());
    // Only this second lookup asks for logging, so exactly one warning is expected. It names the
    // ComponentGroup type, not the member type alone.
    EXPECT_EQ(LookUpGroup(true), nullptr);
    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine(LogType::Warning,
                                    "Object of type General::Mediator::ComponentGroup<"
                                    "Ferrox::MediatorTesting::GroupProbe> was not found in the Mediator.")));
}

TEST_F(GroupRegistration, SingleLookupDoesNotSeeGroups) {
    mediator.Add(&Spawn<GroupProbe>(), SetMode::None);
    GroupProbe* single = nullptr;
    // GroupProbe is registered, but as a group; asking for the same type as a single component
    // must still fail.
    EXPECT_FALSE(mediator.GetSingleComponent(&caller, single, false));
}

TEST_F(GroupRegistration, PlainMembersAreKeptAliveAndShared) {
    auto first = std::make_shared<PlainGroupItem>();
    first->value = 1;
    std::weak_ptr<PlainGroupItem> watch = first;
    // Moving leaves the registry with the only strong reference, so the item lives on only if the
    // group holds it. The weak pointer watches without keeping it alive.
    mediator.Add(std::move(first), SetMode::None);
    auto second = std::make_shared<PlainGroupItem>();
    second->value = 2;
    mediator.Add(second, SetMode::None);

    const ComponentGroup<PlainGroupItem>* group = nullptr;
    ASSERT_TRUE(mediator.GetComponents(&caller, group));
    ASSERT_EQ(group->Count(), 2u);
    EXPECT_EQ((*group)[0]->value, 1);
    EXPECT_EQ(group->SharedAt(0), watch.lock());
    // This item was passed by copy, so the test and the group share ownership of the same object.
    EXPECT_EQ(group->SharedAt(1), second);
}

}  // namespace
}  // namespace Ferrox::MediatorTesting
