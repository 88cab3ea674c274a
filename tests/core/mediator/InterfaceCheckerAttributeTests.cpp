// The authoring-time marker of the interfaces a serialized reference must implement.

#include <cstddef>
#include <optional>
#include <type_traits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mediator/InterfaceCheckerAttribute.h"
#include "core/mediator/MediatorTestTypes.h"

namespace Ferrox::MediatorTesting {
namespace {

using General::Mediator::InterfaceCheckerAttribute;
using General::Mediator::TypeKey;

// Checked at compile time: the marker cannot be made from nothing, from nullptr or from nullopt,
// so a missing list of interfaces is a build error and not a run-time case.
static_assert(!std::is_default_constructible_v<InterfaceCheckerAttribute>);
static_assert(!std::is_constructible_v<InterfaceCheckerAttribute, std::nullptr_t>);
static_assert(!std::is_constructible_v<InterfaceCheckerAttribute, std::nullopt_t>);

TEST(InterfaceCheckerAttribute, CarriesTheRequiredInterfacesInOrder) {
    const auto attribute = InterfaceCheckerAttribute::For<IProbeService, ISingleComponent>();
    // ElementsAre compares by position, so swapping the two template arguments would fail here.
    EXPECT_THAT(attribute.Types(), testing::ElementsAre(TypeKey::Of<IProbeService>(), TypeKey::Of<ISingleComponent>()));
}

}  // namespace
}  // namespace Ferrox::MediatorTesting
