#pragma once
// The loose cubes still under physics, and the freezing of those that have come to rest.
// A cube knocked loose stays a dynamic body until it has lain still for RestSeconds; it
// is then frozen where it lies (Rigidbody::Freeze) and goes on being drawn there, a loose
// cube still to the rest of the game (dynamic, not kinematic). A frozen cube is a
// fixed box to the cubes that fall later, which land on it as on the floor, and costs
// Bullet nothing per step: the pile that grows under a wall being shot no longer forms
// one island of touching bodies that every new cube keeps awake.
//
// A frozen cube may rest on a standing cube of the wall. When a cube is knocked loose,
// the frozen cubes above it and near enough to have rested on it are thawed, and
// so in turn are those above them: they fall as they would have. A cube that has fallen
// past the floor's end, far below it and out of sight, is switched off as a hole switches
// off the cubes it swallows.
//
// Frozen or not, a cube counts for the destruction progress as before (the controller
// counts it when it is knocked loose), and a cube that a hole swallows leaves the list.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Ferrox {

class Cube;

class SettlingCubes {
public:
    // How long a cube must stay in one place before it is frozen.
    static constexpr float RestSeconds = 1.0f;
    // How far it may wander in that time, in units and degrees about z. A cube in a pile
    // is seldom quite at rest: the solver leaves it trembling at a tenth of a unit a
    // second or so about one place, while the pile keeps every body in it awake; a slow
    // slide or a slow topple goes further than this.
    static constexpr float RestDrift = 0.03f;
    static constexpr float RestTurnDegrees = 2.0f;
    // Faster than this, units per second, a cube is in flight or bouncing.
    static constexpr float RestSpeed = 0.5f;
    // A frozen cube whose centre is this much higher than a cube knocked loose, and
    // nearer than Reach across, may have rested on it.
    static constexpr float Above = 0.25f;
    static constexpr float Reach = 1.5f;
    // How far below the floor a cube that missed it is switched off.
    static constexpr float LostDepth = 100.0f;

    // The height of the centre of a cube lying flat on the floor.
    void SetFloorCentreHeight(float y) { floorCentreY_ = y; }
    float FloorCentreHeight() const { return floorCentreY_; }

    // Room for this many cubes in flight at once: the whole wall, so that none of them
    // has to grow the list in the middle of a fight.
    void Reserve(std::size_t cubes);
    // A cube just knocked loose (again): the frozen cubes it held are let go, and it is
    // watched from now on, once.
    void Track(Cube& cube);
    // One physics step of seconds: freezes the cubes that have lain still long enough.
    void Step(float seconds);
    // A new attempt: every cube is back in the wall.
    void Clear();

    // Cubes still under physics, and cubes frozen now.
    std::size_t Count() const { return settling_.size(); }
    std::size_t FrozenCount() const { return frozenCount_; }

private:
    struct Settling {
        Veltra::Handle<Cube> cube;
        float stillSeconds = 0.0f;
        // Where the cube was, and its turn about z, when it last became still.
        Veltra::Vector3 stillAt;
        float stillTurn = 0.0f;
    };
    struct Frozen {
        Veltra::Handle<Cube> cube;
        Veltra::Vector3 at;
        std::int64_t cell = 0;
    };

    void Watch(Cube& cube);
    // False once the cube is gone, swallowed, frozen or put back: it leaves the list.
    bool Advance(Settling& settling, float seconds);
    static bool HasMoved(const Settling& settling, const Veltra::Vector3& at, float turn);
    void Freeze(Cube& cube);
    // Lets go of the frozen cubes that may rest on a cube that was at, and of those on them.
    void ReleaseAbove(const Veltra::Vector3& at);
    bool IsWatched(const Cube& cube) const;
    static std::int64_t CellKey(int row, int column);
    std::vector<Frozen>& BucketOf(std::int64_t cell);

    // Every container keeps its memory for the next cube and the next attempt: a stream of
    // hits knocks cubes loose, freezes and thaws them without touching the heap once the
    // piles have been as big once.
    //
    // In the order the cubes were knocked loose, so that freezing does not depend on addresses.
    std::vector<Settling> settling_;
    // The frozen cubes by whole y and x (CellKey), hashed into a fixed set of buckets; a
    // bucket may hold several cells, so each entry keeps its own.
    static constexpr std::size_t BucketCount = 1024;
    std::array<std::vector<Frozen>, BucketCount> frozenBuckets_;
    // The cubes still to look above in ReleaseAbove.
    std::vector<Veltra::Vector3> supports_;
    std::size_t frozenCount_ = 0;
    float floorCentreY_ = 0.0f;
};

}  // namespace Ferrox
