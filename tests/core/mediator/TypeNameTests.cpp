// Type names and keys: the registry's messages and maps depend on both.

#include <string_view>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "core/mediator/ComponentGroup.h"
#include "core/mediator/MediatorTestTypes.h"
#include "core/mediator/TypeKey.h"
#include "core/mediator/TypeName.h"

namespace Ferrox {
// Stands in for a record of the game; only its name matters here.
struct NameProbeDb;
namespace Deeply::Nested {
template <typename T>
struct Box {};
}  // namespace Deeply::Nested
}  // namespace Ferrox

namespace Ferrox::MediatorTesting {
namespace {

using General::Mediator::ComponentGroup;
using General::Mediator::TypeKey;
using General::Mediator::TypeName;

// Evaluated by the compiler: a name that only works at run time would not be free.
static_assert(TypeName<Ferrox::NameProbeDb>() == "Ferrox::NameProbeDb");
static_assert(TypeKey::Of<SingleProbe>() == TypeKey::Of<const SingleProbe&>());
static_assert(TypeKey().IsNull());

TEST(TypeName, GivesTheFullyQualifiedNameOfClassTypes) {
    EXPECT_EQ(TypeName<Ferrox::NameProbeDb>(), "Ferrox::NameProbeDb");
    EXPECT_EQ(TypeName<SingleProbe>(), "Ferrox::MediatorTesting::SingleProbe");
    EXPECT_EQ(TypeName<IProbeService>(), "Ferrox::MediatorTesting::IProbeService");
}

TEST(TypeName, KeepsTemplateArguments) {
    EXPECT_EQ(TypeName<Ferrox::Deeply::Nested::Box<Ferrox::NameProbeDb>>(),
              "Ferrox::Deeply::Nested::Box<Ferrox::NameProbeDb>");
    EXPECT_EQ(TypeName<ComponentGroup<GroupProbe>>(),
              "General::Mediator::ComponentGroup<Ferrox::MediatorTesting::GroupProbe>");
    EXPECT_EQ(TypeName<std::vector<int>>(), "std::vector<int>");
}

TEST(TypeName, NamesFundamentalTypes) {
    EXPECT_EQ(TypeName<int>(), "int");
    EXPECT_EQ(TypeName<float>(), "float");
}

TEST(TypeKey, IsOnePerTypeAndCarriesItsName) {
    const TypeKey single = TypeKey::Of<SingleProbe>();
    EXPECT_EQ(single, TypeKey::Of<SingleProbe>());
    EXPECT_NE(single, TypeKey::Of<OtherSingleProbe>());
    EXPECT_NE(single, TypeKey::Of<DerivedProbe>());
    EXPECT_EQ(single.Name(), "Ferrox::MediatorTesting::SingleProbe");
    EXPECT_FALSE(single.IsNull());
}

TEST(TypeKey, DefaultKeyNamesNoType) {
    const TypeKey none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_TRUE(none.Name().empty());
    EXPECT_NE(none, TypeKey::Of<SingleProbe>());
}

TEST(TypeKey, WorksAsAHashMapKey) {
    std::unordered_map<TypeKey, int> map;
    map[TypeKey::Of<SingleProbe>()] = 1;
    map[TypeKey::Of<OtherSingleProbe>()] = 2;
    map[TypeKey::Of<const SingleProbe>()] = 3;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(TypeKey::Of<SingleProbe>()), 3);
}

}  // namespace
}  // namespace Ferrox::MediatorTesting
