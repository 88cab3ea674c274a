#include "destruction/SettlingCubes.h"

#include <cmath>

#include "destruction/Cube.h"
#include "platform/core/SceneObject.h"

namespace Ferrox {

namespace {

int WholeOf(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void SettlingCubes::Track(Cube& cube) {
    ReleaseAbove(cube.CachedTransform().Position());
    Watch(cube);
}

void SettlingCubes::Watch(Cube& cube) {
    const Veltra::Handle<Cube> handle(cube);
    if (!ids_.insert(handle.Id()).second) return;
    settling_.push_back({handle, 0.0f, {}, 0.0f});
}

void SettlingCubes::Step(float seconds) {
    // Kept in the order the cubes came in.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < settling_.size(); ++i) {
        if (Advance(settling_[i], seconds)) {
            settling_[kept++] = settling_[i];
            continue;
        }
        ids_.erase(settling_[i].cube.Id());
    }
    settling_.resize(kept);
}

void SettlingCubes::Clear() {
    settling_.clear();
    ids_.clear();
    frozenByCell_.clear();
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
    frozenByCell_[CellKey(WholeOf(at.y), WholeOf(at.x))].push_back({Veltra::Handle<Cube>(cube), at});
    ++frozenCount_;
}

void SettlingCubes::ReleaseAbove(const Veltra::Vector3& at) {
    if (frozenCount_ == 0) return;
    std::vector<Veltra::Vector3> supports{at};
    while (!supports.empty()) {
        const Veltra::Vector3 support = supports.back();
        supports.pop_back();
        const int row = WholeOf(support.y);
        const int column = WholeOf(support.x);
        for (int r = row; r <= row + 2; ++r) {
            for (int c = column - 2; c <= column + 2; ++c) {
                const auto cell = frozenByCell_.find(CellKey(r, c));
                if (cell == frozenByCell_.end()) continue;
                std::vector<Frozen>& frozen = cell->second;
                for (std::size_t i = 0; i < frozen.size();) {
                    const Veltra::Vector3 p = frozen[i].at;
                    if (p.y < support.y + Above || std::abs(p.x - support.x) >= Reach ||
                        std::abs(p.z - support.z) >= Reach) {
                        ++i;
                        continue;
                    }
                    Cube* cube = frozen[i].cube.Get();
                    frozen[i] = frozen.back();
                    frozen.pop_back();
                    --frozenCount_;
                    supports.push_back(p);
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

}  // namespace Ferrox
