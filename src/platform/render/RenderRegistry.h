#pragma once
// Everything the renderer draws or draws with, listed as it is switched on and
// off, so that a frame never walks the scene tree to find it.
//
// MeshRenderer, ParticleSystem, Camera and Light join in OnEnable and leave in
// OnDisable (which also comes before a component is destroyed), so a list holds
// exactly the active and enabled ones. Renderers keep their slot for as long as
// they stay enabled: a slot that one leaves is left empty (null) and handed to
// the next that joins, so the renderer's per-slot caches stay valid for all
// the others and a steady frame never reorders anything.
//
// One list for the process, like the engine itself: there is one world at a time.

#include <cstdint>
#include <vector>

namespace Veltra {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

class RenderRegistry {
public:
    // By slot; null where a renderer left.
    static const std::vector<MeshRenderer*>& Renderers();
    static const std::vector<ParticleSystem*>& ParticleSystems();
    // In the order they were switched on: the first is the main one.
    static const std::vector<Camera*>& Cameras();
    static const std::vector<Light*>& Lights();

    // The components' own calls.
    static std::uint32_t Add(MeshRenderer& renderer);
    static void Remove(MeshRenderer& renderer, std::uint32_t slot);
    static void Add(ParticleSystem& system);
    static void Remove(ParticleSystem& system);
    static void Add(Camera& camera);
    static void Remove(Camera& camera);
    static void Add(Light& light);
    static void Remove(Light& light);
};

}  // namespace Veltra
