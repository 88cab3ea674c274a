#pragma once
// The loose cubes still under physics, and the freezing of those that have come to rest.
// A cube knocked loose stays a dynamic body until it has lain still for RestSeconds; it
// is then frozen where it lies (Rigidbody::Freeze) and goes on being drawn there, a loose
// cube still to the rest of the game (dynamic, not kinematic). A frozen cube is a
// fixed box to the cubes that fall later, which land on it as on the floor, and costs
// Bullet nothing per step: the pile that grows under a wall being shot no longer forms
// one island of touching bodies that every new cube keeps awake.
//
// A cube knocked loose is often held where it stood, pushed into the cubes behind it and
// on the cube under it. There it is judged as it always was, on its speed and place in
// each step, over a whole RestSecondsInPlace. Once it has moved LeaveDistance from there
// it is in the pile below the wall, where "still" is judged on its speed and place
// smoothed over SmoothingSeconds, over the shorter RestSeconds: in a pile the solver
// leaves a cube trembling, its speed in one step now and then above RestSpeed and its
// place a few hundredths of a unit either way about a place it keeps, and a pile used to
// stay awake for as long as cubes kept landing on it.
//
// A frozen cube may rest on a standing cube of the wall, or on a loose one. When a cube
// is knocked loose, the frozen cubes above it and near enough to have rested on it are
// thawed. A loose cube that has lain still for HoldSeconds, or was thawed, may hold
// frozen cubes too: once it has moved SupportDrift from that place, those above the place
// are thawed. A pile thus slumps as far as its cubes really move, a layer a few steps
// after the one under it, and the cubes that their neighbours still hold stay frozen;
// thawing every cube above a knocked-out one at once woke most of a big pile whenever the
// wall under it was hit, hundreds of bodies for a second or more.
//
// A cube that has fallen past the floor's end, far below it and out of sight, is switched
// off as a hole switches off the cubes it swallows.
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
    // How long a cube must stay in one place before it is frozen: in the pile, and in the
    // place where it was knocked loose.
    static constexpr float RestSeconds = 0.75f;
    static constexpr float RestSecondsInPlace = 1.0f;
    // How far it may wander in that time, in units and degrees about z; a slow slide or a
    // slow topple goes further than this.
    static constexpr float RestDrift = 0.03f;
    static constexpr float RestTurnDegrees = 2.0f;
    // Faster than this, units per second, a cube is in flight or bouncing.
    static constexpr float RestSpeed = 0.5f;
    // How far a cube must have moved from where it was knocked loose to be in the pile, and
    // over how long its speed, place and turn are smoothed there.
    static constexpr float LeaveDistance = 0.5f;
    static constexpr float SmoothingSeconds = 0.2f;
    // How long a loose cube must have lain still before frozen cubes may rest on it, and
    // how far it may then move before they are thawed: a cube only freezes after
    // RestSeconds on something that kept still as long, and a cube of the wall that is
    // knocked loose lets go of them at once.
    static constexpr float HoldSeconds = 0.25f;
    static constexpr float SupportDrift = 0.05f;
    // A frozen cube whose centre is higher than a cube knocked loose by more than Above and
    // at most AboveAtMost (a cube on another has its centre one unit higher, 1.2 when it
    // stands on an edge), and nearer than Reach across, may have rested on it.
    static constexpr float Above = 0.25f;
    static constexpr float AboveAtMost = 1.5f;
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
        // Where it was knocked loose, and whether it has left that place for the pile.
        Veltra::Vector3 knockedAt;
        bool left = false;
        // Its speed, place and turn about z, smoothed in the pile; the place and turn only while slow.
        float speed = 0.0f;
        bool slow = false;
        Veltra::Vector3 at;
        float turn = 0.0f;
        // How long it has stayed near stillAt (and stillTurn), where it became still.
        float stillSeconds = 0.0f;
        Veltra::Vector3 stillAt;
        float stillTurn = 0.0f;
        // Frozen cubes may rest on it, as it lay at heldAt.
        bool holding = false;
        Veltra::Vector3 heldAt;
    };
    struct Frozen {
        Veltra::Handle<Cube> cube;
        Veltra::Vector3 at;
        std::int64_t cell = 0;
        Veltra::Vector3 knockedAt;
        bool left = false;
    };

    // A cube knocked loose at knockedAt (left: it has left that place since); holding:
    // frozen cubes may rest on it where it is, as it was frozen there itself.
    void Watch(Cube& cube, const Veltra::Vector3& knockedAt, bool left, bool holding);
    // False once the cube is gone, swallowed, frozen or put back: it leaves the list.
    bool Advance(Settling& settling, float seconds);
    // Takes in the cube's speed, place (at) and turn; false while it is too fast to be still.
    static bool Smooth(Settling& settling, Cube& cube, const Veltra::Vector3& at, float speed, float seconds);
    static void BecomeStill(Settling& settling);
    static bool HasMoved(const Settling& settling);
    void Freeze(const Settling& settling, Cube& cube);
    // A cube that may hold frozen cubes has left its place, or the game: they are let go.
    void LetGo(Settling& settling);
    // Lets go of the frozen cubes that may rest on a cube that was at support.
    void ReleaseAbove(const Veltra::Vector3& support);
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
    std::size_t frozenCount_ = 0;
    float floorCentreY_ = 0.0f;
};

}  // namespace Ferrox
