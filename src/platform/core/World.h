#pragma once
// The world: every loaded scene, and the life of every scene object and
// component in them (creation, activation, frame calls, destruction).
//
// Main thread only. The frame loop (Engine::StepFrame) calls the Run... steps in
// its fixed order; nothing else here runs on its own.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Signal.h"

namespace Veltra {

class RoutineScheduler;

class World {
public:
    // The scene that objects marked to survive scene loads move to.
    static constexpr const char* PersistentSceneName = "Persistent";

    explicit World(RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Scenes
    // A new, empty scene; it becomes active only through SetActiveScene or a load.
    Scene& CreateScene(std::string name);
    // The scene new objects go to; nullptr before the first scene exists.
    Scene* ActiveScene() const { return active_; }
    // Notifies ActiveSceneChanged when the active scene really changes.
    void SetActiveScene(Scene& scene);
    // Marks the scene unloaded and destroys its objects at the frame's destruction point.
    void UnloadScene(Scene& scene);
    Scene& PersistentScene();
    // Loaded scenes, the persistent one included.
    std::vector<Scene*> LoadedScenes() const;
    // Calls visit(Scene&) for each loaded scene, in LoadedScenes' order, without
    // making a list: for what runs every frame.
    template <typename F>
    void ForEachLoadedScene(F&& visit) const;
    // (previous active scene or nullptr, new active scene)
    Signal<Scene*, Scene*>& ActiveSceneChanged() { return activeSceneChanged_; }

    // --- Objects
    // A new object under parent, or a root of the given scene (the active scene by default).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr, Scene* scene = nullptr);
    // Moves the root of the object's hierarchy to the persistent scene, so that it
    // and everything under that root survive scene loads.
    void MarkPersistent(SceneObject& object);
    void Destroy(Object& object);
    void DestroyImmediate(Object& object);
    // Destroys every child of parent now, in order: one DestroyImmediate each, with the
    // children's list swept once at the end instead of after each one.
    void DestroyChildrenImmediate(SceneObject& parent);

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // While a build scope lives, components added anywhere are not woken; when
    // the outermost scope ends they get Awake and OnEnable in the order they were
    // added. Templates and scene builders use it so that a component's Awake sees
    // the whole hierarchy it was built with.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // --- Frame steps, called by the frame loop in this order.
    void RunStarts();
    void RunFixedUpdates() { RunFrameCalls(fixedUpdaters_, &Component::FixedUpdate); }
    void RunUpdates() { RunFrameCalls(updaters_, &Component::Update); }
    void RunLateUpdates() { RunFrameCalls(lateUpdaters_, &Component::LateUpdate); }
    void RunDestruction();

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Destroys every object of every scene now, with their disable and destroy calls.
    void DestroyEverything();

    std::size_t PendingDestructionCount() const { return destroyQueue_.size(); }

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    void OnComponentAttached(Component& component);
    void OnActiveChanged(SceneObject& object);
    void OnEnabledChanged(Component& component) { Refresh(component); }
    void MoveToScene(SceneObject& root, Scene& scene);
    // A scene load makes the new scene active while it is built (objects made
    // by its builder go there) and announces the change only once it is built.
    Scene* MakeActiveQuietly(Scene& scene);
    void AnnounceActiveScene(Scene* previous) { activeSceneChanged_.Notify(previous, active_); }

    void Wake(Component& component);
    void Refresh(Component& component);
    // Into the next frame's starts, unless it has started or is waiting there already.
    void QueueStart(Component& component);
    void RunFrameCalls(std::vector<Handle<Component>>& list, void (Component::*call)());
    // Destroyed objects leave their parent's (or scene's) list when the outermost scope
    // ends: one sweep per list touched, however many of its objects went.
    class SweepScope {
    public:
        explicit SweepScope(World& world);
        ~SweepScope();
        SweepScope(const SweepScope&) = delete;
        SweepScope& operator=(const SweepScope&) = delete;

    private:
        World& world_;
    };
    void SweepDestroyed();

    void DestroyNow(Object& object);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void RemoveEmptyUnloadedScenes();
    template <typename F>
    void ForEachLiveComponent(F&& call);

    RoutineScheduler& routines_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    Signal<Scene*, Scene*> activeSceneChanged_;

    int buildDepth_ = 0;
    std::vector<Handle<Component>> deferredWake_;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> fixedUpdaters_;
    std::vector<Handle<Component>> updaters_;
    std::vector<Handle<Component>> lateUpdaters_;
    std::deque<std::vector<Handle<Component>>> activationSnapshots_;
    // The components of a large pooled object (a mecha's projectile with its trail and
    // parts), so that switching one on never grows a snapshot list.
    static constexpr std::size_t SnapshotReserved = 64;
    std::size_t activationDepth_ = 0;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Handle<Object>> destroying_;
    int sweepHolds_ = 0;
    std::vector<Handle<SceneObject>> parentsToSweep_;
    std::vector<Scene*> scenesToSweep_;
};

template <typename F>
void World::ForEachLoadedScene(F&& visit) const {
    for (const auto& scene : scenes_)
        if (scene->IsLoaded()) visit(*scene);
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachLoadedScene([&](Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount() && found.empty(); ++i)
            detail::CollectComponents(scene.GetRoot(i), includeInactive, found, true);
    });
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachLoadedScene([&](Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            detail::CollectComponents(scene.GetRoot(i), includeInactive, found, false);
    });
    return found;
}

}  // namespace Veltra
