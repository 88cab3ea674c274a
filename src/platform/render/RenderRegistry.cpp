/*
 * Keeps one process-wide set of lists of what is switched on for drawing. Renderers sit in
 * numbered slots: joining fills an empty slot or appends, and leaving nulls the slot and trims the
 * tail. The other kinds append and erase, which keeps their order. The lists hold bare pointers
 * and own nothing, so a component has to leave before it is destroyed.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>
#include <cassert>

namespace Veltra {

namespace {

struct Lists {
    std::vector<MeshRenderer*> renderers;
    std::vector<std::uint32_t> freeSlots;
    std::vector<ParticleSystem*> particles;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
};

// Built on the first call, so a component that joins during static initialisation still finds the
// lists ready.
Lists& Get() {
    static Lists lists;
    return lists;
}

template <typename T>
void Erase(std::vector<T*>& list, T& item) {
    const auto found = std::find(list.begin(), list.end(), &item);
    assert(found != list.end() && "RenderRegistry: removing a component that never joined");
    if (found != list.end()) list.erase(found);
}

}  // namespace

const std::vector<MeshRenderer*>& RenderRegistry::Renderers() { return Get().renderers; }
const std::vector<ParticleSystem*>& RenderRegistry::ParticleSystems() { return Get().particles; }
const std::vector<Camera*>& RenderRegistry::Cameras() { return Get().cameras; }
const std::vector<Light*>& RenderRegistry::Lights() { return Get().lights; }

std::uint32_t RenderRegistry::Add(MeshRenderer& renderer) {
    Lists& lists = Get();
    while (!lists.freeSlots.empty()) {
        const std::uint32_t slot = lists.freeSlots.back();
        // Popped whether it fits or not. With slots 0 to 3 full, removing 1 and then 3 trims the
        // list to three and leaves 1, 3 here: 3 is dropped as stale, then 1 is reused.
        lists.freeSlots.pop_back();
        // Trimming the list's end leaves stale entries behind: skip them.
        if (slot < lists.renderers.size() && !lists.renderers[slot]) {
            lists.renderers[slot] = &renderer;
            return slot;
        }
    }
    // Reached only with freeSlots empty, so a slot number that comes back by growth has no older
    // entry left.
    lists.renderers.push_back(&renderer);
    // Each slot is listed free at most once, so room for all of them now means a
    // renderer leaving (a pooled effect switched off) never allocates.
    if (lists.freeSlots.capacity() < lists.renderers.capacity()) lists.freeSlots.reserve(lists.renderers.capacity());
    return static_cast<std::uint32_t>(lists.renderers.size() - 1);
}

void RenderRegistry::Remove(MeshRenderer& renderer, std::uint32_t slot) {
    Lists& lists = Get();
    assert(slot < lists.renderers.size() && lists.renderers[slot] == &renderer &&
           "RenderRegistry: a renderer left a slot that is not its own");
    // Repeats the assert's test for builds where asserts are compiled out.
    if (slot >= lists.renderers.size() || lists.renderers[slot] != &renderer) return;
    lists.renderers[slot] = nullptr;
    lists.freeSlots.push_back(slot);
    // Trailing empty slots go, so a world that empties leaves an empty list.
    while (!lists.renderers.empty() && !lists.renderers.back()) lists.renderers.pop_back();
    if (lists.renderers.empty()) lists.freeSlots.clear();
}

void RenderRegistry::Add(ParticleSystem& system) { Get().particles.push_back(&system); }
void RenderRegistry::Remove(ParticleSystem& system) { Erase(Get().particles, system); }
void RenderRegistry::Add(Camera& camera) { Get().cameras.push_back(&camera); }
void RenderRegistry::Remove(Camera& camera) { Erase(Get().cameras, camera); }
void RenderRegistry::Add(Light& light) { Get().lights.push_back(&light); }
void RenderRegistry::Remove(Light& light) { Erase(Get().lights, light); }

}  // namespace Veltra
