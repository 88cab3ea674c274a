#include "destruction/SettlingCubes.h"

#include <algorithm>
#include <cmath>

#include "destruction/Cube.h"
#include "platform/core/SceneObject.h"

namespace Ferrox {

namespace {

int WholeOf(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void SettlingCubes::Reserve(std::size_t cubes) {
    settling_.reserve(cubes);
    // A pile spreads over a few hundred cells with a few cubes in each.
    constexpr std::size_t CubesPerBucket = 8;
    if (cubes == 0) return;
    for (std::vector<Frozen>& bucket : frozenBuckets_) bucket.reserve(CubesPerBucket);
}

void SettlingCubes::Track(Cube& cube) {
    const Veltra::Vector3 at = cube.CachedTransform().Position();
    ReleaseAbove(at);
    Watch(cube, at, false, false);
}

void SettlingCubes::Watch(Cube& cube, const Veltra::Vector3& knockedAt, bool left, bool holding) {
    if (IsWatched(cube)) return;
    Settling settling;
    settling.cube = Veltra::Handle<Cube>(cube);
    settling.knockedAt = knockedAt;
    settling.left = left;
    settling.holding = holding;
    settling.heldAt = cube.CachedTransform().Position();
    settling_.push_back(settling);
}

// A few hundred cubes are in flight at most, and a cube is knocked loose a few times a
// second: a scan is cheaper than a set's node per cube.
bool SettlingCubes::IsWatched(const Cube& cube) const {
    for (const Settling& settling : settling_) {
        if (settling.cube.Get() == &cube) return true;
    }
    return false;
}

void SettlingCubes::Step(float seconds) {
    // A cube that moves lets go of frozen cubes, which join the list while it is walked
    // (and are advanced in this step too): each comes from the frozen ones, so with this
    // room the list never moves under the cube being advanced. Reserve has made it already.
    settling_.reserve(settling_.size() + frozenCount_);
    // Kept in the order the cubes came in.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < settling_.size(); ++i) {
        if (Advance(settling_[i], seconds)) settling_[kept++] = settling_[i];
    }
    settling_.resize(kept);
}

void SettlingCubes::Clear() {
    settling_.clear();
    for (std::vector<Frozen>& bucket : frozenBuckets_) bucket.clear();
    frozenCount_ = 0;
}

bool SettlingCubes::Advance(Settling& settling, float seconds) {
    Cube* cube = settling.cube.Get();
    if (!cube || !cube->GetSceneObject().ActiveInHierarchy()) {
        LetGo(settling);
        return false;
    }
    Veltra::Rigidbody* body = cube->Body();
    if (!body || body->IsKinematic() || body->IsFrozen()) return false;
    const Veltra::Vector3 at = cube->CachedTransform().Position();
    if (at.y < floorCentreY_ - LostDepth) {
        cube->GetSceneObject().SetActive(false);
        return false;
    }
    if (settling.holding && Veltra::Vector3::Distance(at, settling.heldAt) > SupportDrift) LetGo(settling);
    if (!settling.left && Veltra::Vector3::Distance(at, settling.knockedAt) >= LeaveDistance) settling.left = true;
    if (!Smooth(settling, *cube, at, body->Velocity().Magnitude(), seconds)) return true;
    settling.stillSeconds += seconds;
    if (!settling.holding && settling.stillSeconds >= HoldSeconds) {
        settling.holding = true;
        settling.heldAt = settling.stillAt;
    }
    if (settling.stillSeconds < (settling.left ? RestSeconds : RestSecondsInPlace)) return true;
    Freeze(settling, *cube);
    return false;
}

bool SettlingCubes::Smooth(Settling& settling, Cube& cube, const Veltra::Vector3& at, float speed, float seconds) {
    // Where it was knocked loose, each step's readings as they come.
    const float follow = settling.left ? std::min(1.0f, seconds / SmoothingSeconds) : 1.0f;
    settling.speed += (speed - settling.speed) * follow;
    if (settling.speed >= RestSpeed) {
        settling.slow = false;
        return false;
    }
    const float turn = cube.CachedTransform().Rotation().EulerAngles().z;
    if (!settling.slow) {
        settling.slow = true;
        settling.at = at;
        settling.turn = turn;
        BecomeStill(settling);
        return true;
    }
    settling.at = settling.at + (at - settling.at) * follow;
    // Angles come in [0, 360): a turn across 0 is a small one.
    settling.turn += std::remainder(turn - settling.turn, 360.0f) * follow;
    if (HasMoved(settling)) BecomeStill(settling);
    return true;
}

void SettlingCubes::BecomeStill(Settling& settling) {
    settling.stillAt = settling.at;
    settling.stillTurn = settling.turn;
    settling.stillSeconds = 0.0f;
}

bool SettlingCubes::HasMoved(const Settling& settling) {
    const float turned = std::abs(std::remainder(settling.turn - settling.stillTurn, 360.0f));
    return Veltra::Vector3::Distance(settling.at, settling.stillAt) > RestDrift || turned > RestTurnDegrees;
}

void SettlingCubes::LetGo(Settling& settling) {
    if (!settling.holding) return;
    settling.holding = false;
    ReleaseAbove(settling.heldAt);
}

void SettlingCubes::Freeze(const Settling& settling, Cube& cube) {
    cube.Body()->Freeze();
    const Veltra::Vector3 at = cube.CachedTransform().Position();
    const std::int64_t cell = CellKey(WholeOf(at.y), WholeOf(at.x));
    BucketOf(cell).push_back({Veltra::Handle<Cube>(cube), at, cell, settling.knockedAt, settling.left});
    ++frozenCount_;
}

void SettlingCubes::ReleaseAbove(const Veltra::Vector3& support) {
    if (frozenCount_ == 0) return;
    const int row = WholeOf(support.y);
    const int column = WholeOf(support.x);
    for (int r = row; r <= row + 2; ++r) {
        for (int c = column - 2; c <= column + 2; ++c) {
            const std::int64_t cell = CellKey(r, c);
            std::vector<Frozen>& frozen = BucketOf(cell);
            for (std::size_t i = 0; i < frozen.size();) {
                const Frozen found = frozen[i];
                const float above = found.at.y - support.y;
                if (found.cell != cell || above < Above || above > AboveAtMost ||
                    std::abs(found.at.x - support.x) >= Reach || std::abs(found.at.z - support.z) >= Reach) {
                    ++i;
                    continue;
                }
                frozen[i] = frozen.back();
                frozen.pop_back();
                --frozenCount_;
                Cube* cube = found.cube.Get();
                if (!cube || !cube->GetSceneObject().ActiveInHierarchy() || !cube->Body()) continue;
                cube->Body()->WakeUp();
                // It lets go of the frozen cubes on it in turn once it moves.
                Watch(*cube, found.knockedAt, found.left, true);
            }
        }
    }
}

std::int64_t SettlingCubes::CellKey(int row, int column) {
    return (static_cast<std::int64_t>(row) << 32) ^ static_cast<std::uint32_t>(column);
}

std::vector<SettlingCubes::Frozen>& SettlingCubes::BucketOf(std::int64_t cell) {
    const auto key = static_cast<std::uint64_t>(cell);
    const std::uint64_t mixed = (key >> 32) * 73856093u ^ (key & 0xffffffffu) * 19349663u;
    return frozenBuckets_[mixed % BucketCount];
}

}  // namespace Ferrox
