// Which cubes a launch books: the circle and its bounding square, cubes that cannot be
// hit, and the fast query against the walk from the front of the list.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/HitQuery.h"
#include "destruction/WallFixture.h"
#include "platform/core/Random.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector2;
using Weapons::BulletConfig;
using Weapons::HitDamage;
using Weapons::HitQuery;

HitDamage PlainDamage(float damage, float radius) { return HitDamage(BulletConfig{}, {}, damage, radius); }

std::vector<std::size_t> IndicesOf(const DestructionController& wall, const HitQuery::CubeList& booked) {
    std::vector<std::size_t> indices;
    for (const auto& cube : booked)
        for (std::size_t i = 0; i < wall.AllCubes().size(); ++i)
            if (wall.AllCubes()[i].Get() == cube.Get()) indices.push_back(i);
    return indices;
}

// ---------------------------------------------------------------- edges

struct EdgeCase {
    const char* name;
    // The circle's centre; the one cube stands at the origin.
    Vector2 centre;
    float radius;
    bool booked;
};

class HitQueryEdgeTest : public WallFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(HitQueryEdgeTest, ACubeIsBookedOnlyStrictlyInsideTheCircle) {
    const EdgeCase& c = GetParam();
    DestructionController& wall = MakePlayedWall(1, 1);
    HitQuery::CubeList booked;

    HitQuery::Of(wall).Book(c.centre, PlainDamage(1.0f, c.radius), booked);

    EXPECT_EQ(booked.size(), c.booked ? 1u : 0u);
    EXPECT_EQ(CubeAt(wall, 0).Health() < 10.0f, c.booked) << "only a booked cube is pre-damaged";
}

INSTANTIATE_TEST_SUITE_P(
    CircleAndSquare, HitQueryEdgeTest,
    ::testing::Values(EdgeCase{"AtTheCentre", {0.0f, 0.0f}, 2.0f, true},
                      EdgeCase{"JustInsideTheRightRim", {-1.99f, 0.0f}, 2.0f, true},
                      EdgeCase{"ExactlyOnTheRightRim", {-2.0f, 0.0f}, 2.0f, false},
                      EdgeCase{"ExactlyOnTheLeftRim", {2.0f, 0.0f}, 2.0f, false},
                      EdgeCase{"ExactlyOnTheTopRim", {0.0f, -2.0f}, 2.0f, false},
                      EdgeCase{"JustInsideTheBottomRim", {0.0f, 1.99f}, 2.0f, true},
                      EdgeCase{"InTheSquaresCornerButOutsideTheCircle", {1.5f, 1.5f}, 2.0f, false},
                      EdgeCase{"BeyondTheSquare", {0.0f, 2.5f}, 2.0f, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---------------------------------------------------------------- the walk

class HitQueryTest : public WallFixture {};

TEST_F(HitQueryTest, ACubeThatCannotBeHitIsPassedOverWithoutEndingTheWalk) {
    // One row: cubes at x = 0..4. Doom the leftmost; the walk must still reach x = 1 and 2.
    DestructionController& wall = MakePlayedWall(5, 1);
    CubeAt(wall, 0).PreDamage(100.0f);
    HitQuery::CubeList walked;
    HitQuery::CubeList fast;

    HitQuery::BookByWalk(wall.AllCubes(), {1.5f, 0.0f}, PlainDamage(0.1f, 1.0f), walked);
    HitQuery::Of(wall).Book({1.5f, 0.0f}, PlainDamage(0.1f, 1.0f), fast);

    EXPECT_EQ(IndicesOf(wall, walked), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(IndicesOf(wall, fast), (std::vector<std::size_t>{1, 2}));
}

TEST_F(HitQueryTest, ABookedCubeIsPreDamagedInListOrder) {
    DestructionController& wall = MakePlayedWall(3, 3);
    HitQuery::CubeList booked;

    HitQuery::Of(wall).Book({1.0f, 1.0f}, PlainDamage(10.0f, 1.5f), booked);

    // Column by column from the left, each from the bottom; the corners are 1.41 away.
    EXPECT_EQ(IndicesOf(wall, booked), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(CubeAt(wall, 4).CanHitting()) << "the centre takes 10 * (1 + 0.1 / 1.5)";
    EXPECT_TRUE(CubeAt(wall, 1).CanHitting());
}

TEST_F(HitQueryTest, ADoomedCubeIsNotBookedAgain) {
    DestructionController& wall = MakePlayedWall(3, 1);
    HitQuery::CubeList first;
    HitQuery::CubeList second;

    HitQuery::Of(wall).Book({1.0f, 0.0f}, PlainDamage(20.0f, 0.5f), first);
    HitQuery::Of(wall).Book({1.0f, 0.0f}, PlainDamage(20.0f, 0.5f), second);

    EXPECT_EQ(IndicesOf(wall, first), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(second.empty());
}

struct RandomShotsCase {
    const char* name;
    // Cubes destroyed on both walls before the shots (every nth), 0 for none.
    std::size_t destroyEvery;
    // Where both walls' roots are moved after set-up: the reset then puts every cube back
    // at its stored world pose through the moved root, with the rounding that brings.
    Veltra::Vector3 root;
};

class HitQueryRandomShotsTest : public WallFixture, public ::testing::WithParamInterface<RandomShotsCase> {
protected:
    void Prepare(DestructionController& wall) {
        wall.GetTransform().SetPosition(GetParam().root);
        wall.ResetCubesTransformToRandomDefault();
        if (GetParam().destroyEvery == 0) return;
        for (std::size_t i = 3; i < wall.AllCubes().size(); i += GetParam().destroyEvery)
            Veltra::Object::DestroyImmediate(CubeAt(wall, i).GetSceneObject());
    }
};

// Two identical walls take the same random shots, one through the walk and one through
// the fast query: the booked lists, and so every cube's health, stay the same.
TEST_P(HitQueryRandomShotsTest, TheFastQueryBooksWhatTheWalkBooks) {
    constexpr int Columns = 40;
    constexpr int Rows = 24;
    DestructionController& walkedWall = MakePlayedWall(Columns, Rows);
    DestructionController& fastWall = MakeWall(Columns, Rows);
    Prepare(walkedWall);
    Prepare(fastWall);
    HitQuery& query = HitQuery::Of(fastWall);
    Veltra::Random random(1234);
    BulletConfig config;
    config.isActiveAxisRandom = true;
    config.isActiveDamageRandom = true;
    config.maxRandomCutRadiusPercent = 0.5f;
    config.minRandomDamageRadiusPercent = 0.3f;
    config.maxRandomDamageRadiusPercent = 0.7f;
    config.minRandomDamagePercent = 0.2f;
    config.maxRandomDamagePercent = 0.8f;
    std::size_t bookedInAll = 0;

    for (int shot = 0; shot < 300; ++shot) {
        const Vector2 centre{random.Range(-2.0f, Columns + 1.0f), random.Range(-2.0f, Rows + 1.0f)};
        const HitDamage damage(config, Weapons::HitDraws::Draw(config, random), random.Range(1.0f, 12.0f),
                               random.Range(0.3f, 4.0f));
        HitQuery::CubeList walked;
        HitQuery::CubeList fast;
        HitQuery::BookByWalk(walkedWall.AllCubes(), centre, damage, walked);
        query.Book(centre, damage, fast);

        ASSERT_EQ(IndicesOf(walkedWall, walked), IndicesOf(fastWall, fast)) << "shot " << shot;
        bookedInAll += walked.size();
    }
    for (std::size_t i = 0; i < walkedWall.AllCubes().size(); ++i) {
        const Cube* walked = walkedWall.AllCubes()[i].Get();
        const Cube* fast = fastWall.AllCubes()[i].Get();
        ASSERT_EQ(walked == nullptr, fast == nullptr) << "cube " << i;
        if (walked) {
            ASSERT_EQ(walked->Health(), fast->Health()) << "cube " << i;
        }
    }
    EXPECT_GT(bookedInAll, 300u) << "the shots must book something to compare";
}

INSTANTIATE_TEST_SUITE_P(Walls, HitQueryRandomShotsTest,
                         ::testing::Values(RandomShotsCase{"AtTheOrigin", 0, {0.0f, 0.0f, 0.0f}},
                                           RandomShotsCase{"WithCubesGone", 7, {0.0f, 0.0f, 0.0f}},
                                           RandomShotsCase{"MovedOffTheOrigin", 0, {-13.37f, 2.71f, 0.5f}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
