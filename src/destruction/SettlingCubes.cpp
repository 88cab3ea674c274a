#include "destruction/SettlingCubes.h"

#include <cmath>

#include "destruction/Cube.h"
#include "platform/core/SceneObject.h"

namespace Ferrox {

namespace {

int WholeOf(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void SettlingCubes::Reserve(std::size_t cubes) {
    settling_.reserve(cubes);
    // A release walks up through frozen cubes only, each at most once.
    supports_.reserve(cubes + 1);
    // A pile spreads over a few hundred cells with a few cubes in each.
    constexpr std::size_t CubesPerBucket = 8;
    if (cubes == 0) return;
    for (std::vector<Frozen>& bucket : frozenBuckets_) bucket.reserve(CubesPerBucket);
}

void SettlingCubes::Track(Cube& cube) {
    ReleaseAbove(cube.CachedTransform().Position());
    Watch(cube);
}

void SettlingCubes::Watch(Cube& cube) {
    if (IsWatched(cube)) return;
    settling_.push_back({Veltra::Handle<Cube>(cube), 0.0f, {}, 0.0f});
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
    if (!cube || !cube->GetSceneObject().ActiveInHierarchy()) return false;
    Veltra::Rigidbody* body = cube->Body();
    if (!body || body->IsKinematic() || body->IsFrozen()) return false;
    const Veltra::Vector3 at = cube->CachedTransform().Position();
    if (at.y < floorCentreY_ - LostDepth) {
        cube->GetSceneObject().SetActive(false);
        return false;
    }
    if (body->Velocity().Magnitude() >= RestSpeed) {
        settling.stillSeconds = 0.0f;
        return true;
    }
    const float turn = cube->CachedTransform().Rotation().EulerAngles().z;
    if (settling.stillSeconds == 0.0f || HasMoved(settling, at, turn)) {
        settling.stillAt = at;
        settling.stillTurn = turn;
        settling.stillSeconds = 0.0f;
    }
    settling.stillSeconds += seconds;
    if (settling.stillSeconds < RestSeconds) return true;
    Freeze(*cube);
    return false;
}

bool SettlingCubes::HasMoved(const Settling& settling, const Veltra::Vector3& at, float turn) {
    // Angles come in [0, 360): a turn across 0 is a small one.
    const float turned = std::abs(std::remainder(turn - settling.stillTurn, 360.0f));
    return Veltra::Vector3::Distance(at, settling.stillAt) > RestDrift || turned > RestTurnDegrees;
}

void SettlingCubes::Freeze(Cube& cube) {
    cube.Body()->Freeze();
    const Veltra::Vector3 at = cube.CachedTransform().Position();
    const std::int64_t cell = CellKey(WholeOf(at.y), WholeOf(at.x));
    BucketOf(cell).push_back({Veltra::Handle<Cube>(cube), at, cell});
    ++frozenCount_;
}

void SettlingCubes::ReleaseAbove(const Veltra::Vector3& at) {
    if (frozenCount_ == 0) return;
    supports_.clear();
    supports_.push_back(at);
    while (!supports_.empty()) {
        const Veltra::Vector3 support = supports_.back();
        supports_.pop_back();
        const int row = WholeOf(support.y);
        const int column = WholeOf(support.x);
        for (int r = row; r <= row + 2; ++r) {
            for (int c = column - 2; c <= column + 2; ++c) {
                const std::int64_t cell = CellKey(r, c);
                std::vector<Frozen>& frozen = BucketOf(cell);
                for (std::size_t i = 0; i < frozen.size();) {
                    const Veltra::Vector3 p = frozen[i].at;
                    if (frozen[i].cell != cell || p.y < support.y + Above || std::abs(p.x - support.x) >= Reach ||
                        std::abs(p.z - support.z) >= Reach) {
                        ++i;
                        continue;
                    }
                    Cube* cube = frozen[i].cube.Get();
                    frozen[i] = frozen.back();
                    frozen.pop_back();
                    --frozenCount_;
                    supports_.push_back(p);
                    if (!cube || !cube->GetSceneObject().ActiveInHierarchy() || !cube->Body()) continue;
                    cube->Body()->WakeUp();
                    Watch(*cube);
                }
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
