// What the mechas' looks cost a frame once warm: the nine models' animators and posers,
// standing (the sway and the stances) against firing (a "Shoot" on every model every frame,
// each arm kicking in turn), and the effects of a busy fight (a muzzle flash per model, a
// bullet impact and a rocket explosion going off, a rocket's trail shedding smoke). Each
// reports its heap allocations per frame, which should be none: a shot reuses what the
// first shots grew.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "combat/CombatTemplates.h"
#include "combat/ExplosionParticles.h"
#include "combat/MechaAnimation.h"
#include "combat/MechaModel.h"
#include "combat/MechaPoser.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/AllocationCounter.h"
#include "support/BenchOptions.h"

namespace {

using Ferrox::Weapons::MechaAnimation;
using Ferrox::Weapons::MechaModel;
using Ferrox::Weapons::MechaPoser;
using Ferrox::Weapons::MechaRig;

constexpr float Frame = 1.0f / 60.0f;
constexpr int WarmFrames = 120;

struct Model {
    MechaRig rig;
    MechaPoser* poser = nullptr;
};

std::vector<Model> BuildNine(Veltra::Engine& engine) {
    engine.GetWorld().SetActiveScene(engine.GetWorld().CreateScene("Showroom"));
    std::vector<Model> models;
    for (int body = 0; body < 3; ++body)
        for (int weapon = 0; weapon < 3; ++weapon) {
            Veltra::SceneObject& root = engine.GetWorld().ActiveScene()->CreateObject("Mecha");
            Model model;
            model.rig =
                MechaModel::Build(root, static_cast<Ferrox::MechaType>(body), static_cast<Ferrox::WeaponType>(weapon));
            model.rig.animator->ApplyOverride(model.rig.overrideController);
            model.poser = root.GetComponent<MechaPoser>();
            models.push_back(model);
        }
    return models;
}

void Animate(std::vector<Model>& models, bool firing, int frame) {
    for (Model& model : models) {
        if (firing) {
            model.rig.animator->SetInteger(MechaAnimation::ShootIndex, frame % 2);
            model.rig.animator->SetTrigger(MechaAnimation::Shoot);
        }
        model.rig.animator->Evaluate(Frame);
        model.poser->Pose(Frame);
    }
}

// Arg 0: standing idle; 1: firing every frame.
void BM_MechaAnimation(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    std::vector<Model> models = BuildNine(engine);
    const bool firing = state.range(0) != 0;
    int frame = 0;
    for (; frame < WarmFrames; ++frame) Animate(models, firing, frame);
    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) Animate(models, firing, frame++);
    allocations.Report(state);
}
BENCHMARK(BM_MechaAnimation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every systems of a fight's effects, simulated one frame; each effect set off again as it ends.
class Effects {
public:
    explicit Effects(Veltra::Engine& engine) {
        Ferrox::Weapons::CombatTemplates::Register(engine.GetTemplates());
        for (Model& model : BuildNine(engine))
            for (const auto& flash : model.rig.shootVfxsByArm) flashes_.push_back(flash.Get());
        auto& pooler = ObjectPool::ObjectPooler::Instance();
        for (auto kind :
             {ObjectPool::PooledObjectType::BulletExplosionVfx, ObjectPool::PooledObjectType::RocketExplosionVfx}) {
            auto* explosion = pooler.GetObject(kind)->GetComponent<Ferrox::Weapons::ExplosionParticles>();
            explosions_.push_back(explosion);
            bursts_.push_back(explosion->particles.Get());
            for (const auto& layer : explosion->layers) bursts_.push_back(layer.Get());
        }
        rocket_ = pooler.GetObject(ObjectPool::PooledObjectType::RocketBullet01);
        trail_ = rocket_->GetComponentInChildren<Veltra::ParticleSystem>();
        trail_->Play();
    }

    void Step(int frame) {
        if (frame % 12 == 0)
            for (Veltra::ParticleSystem* flash : flashes_) flash->Play();
        if (frame % 90 == 0)
            for (auto* explosion : explosions_) {
                explosion->particles->Play();
                for (const auto& layer : explosion->layers) layer->Play();
            }
        // A rocket flying 30 units a second, back to its start every 20 frames.
        rocket_->GetTransform().SetPosition({static_cast<float>(frame % 20) * 0.5f, 0.0f, 0.0f});
        for (Veltra::ParticleSystem* flash : flashes_) flash->Simulate(Frame);
        for (Veltra::ParticleSystem* burst : bursts_) burst->Simulate(Frame);
        trail_->Simulate(Frame);
    }

private:
    std::vector<Veltra::ParticleSystem*> flashes_;
    std::vector<Ferrox::Weapons::ExplosionParticles*> explosions_;
    std::vector<Veltra::ParticleSystem*> bursts_;
    Veltra::SceneObject* rocket_ = nullptr;
    Veltra::ParticleSystem* trail_ = nullptr;
};

void BM_CombatEffects(benchmark::State& state) {
    Veltra::Engine engine(Ferrox::Bench::BenchOptions());
    Effects effects(engine);
    int frame = 0;
    for (; frame < 360; ++frame) effects.Step(frame);
    Ferrox::Bench::AllocationScope allocations;
    for (auto _ : state) effects.Step(frame++);
    allocations.Report(state);
}
BENCHMARK(BM_CombatEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
