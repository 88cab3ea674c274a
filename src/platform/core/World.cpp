/*
 * Owns the scenes and carries their components from attachment to removal. Wake runs Awake, puts a
 * component in the frame lists and queues its Start; RunFrameCalls passes over it until RunStarts
 * has started it. Destroy only queues: RunDestruction empties the queue through DestroyNow, and
 * destroyed objects are freed when the outermost SweepScope ends. Callbacks may destroy objects
 * and components, so the lists walked here hold handles that are looked up again just before use,
 * and state flags are set before the callback they concern.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cassert>

#include "platform/core/RoutineScheduler.h"
#include "platform/system/Log.h"

namespace Veltra {

namespace {

// Destroy calls made while destroying (an OnDestroy that destroys something
// else) are carried out in further passes; this many is plenty for any real
// chain and stops a component that re-creates and destroys itself for ever.
constexpr int MaxDestructionPasses = 16;

// Depth first, an object's own components before its children's, inactive objects included.
// Handles let the caller run callbacks that destroy some of what was collected.
void CollectComponents(SceneObject& object, std::vector<Handle<Component>>& components) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) components.emplace_back(object.GetComponentAt(i));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectComponents(object.GetChild(i), components);
}

void CollectHierarchy(SceneObject& object, std::vector<Handle<SceneObject>>& objects,
                      std::vector<Handle<Component>>& components) {
    objects.emplace_back(object);
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) components.emplace_back(object.GetComponentAt(i));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectHierarchy(object.GetChild(i), objects, components);
}

}  // namespace

World::World(RoutineScheduler& routines) : routines_(routines) {}

// Runs while the members still exist, because OnDisable and OnDestroy may call back into the
// world. The scheduler is only referenced and must outlive it, since StopAll is called on the way.
World::~World() { DestroyEverything(); }

// ---------------------------------------------------------------- scenes

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
    return *scenes_.back();
}

Scene* World::MakeActiveQuietly(Scene& scene) {
    Scene* previous = active_;
    active_ = &scene;
    return previous;
}

void World::SetActiveScene(Scene& scene) {
    if (&scene == active_) return;
    if (!scene.IsLoaded()) {
        Log::Warning("World: scene '" + scene.Name() + "' is unloaded and cannot become the active scene.");
        return;
    }
    Scene* previous = active_;
    active_ = &scene;
    activeSceneChanged_.Notify(previous, active_);
}

void World::UnloadScene(Scene& scene) {
    if (!scene.loaded_) return;
    scene.loaded_ = false;
    // Destroy only queues, so this loop does not change roots_; the objects live on until
    // RunDestruction.
    for (const auto& root : scene.roots_) Destroy(*root);
    // No notification is sent here. With no active scene, the next CreateObject given neither
    // parent nor scene makes one.
    if (active_ == &scene) active_ = nullptr;
}

// Made on first use. The scenes are held by unique_ptr, so the plain pointers in persistent_ and
// active_ stay valid when the vector grows.
Scene& World::PersistentScene() {
    if (!persistent_) {
        scenes_.push_back(std::make_unique<Scene>(*this, PersistentSceneName));
        persistent_ = scenes_.back().get();
    }
    return *persistent_;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_)
        if (scene->IsLoaded()) loaded.push_back(scene.get());
    return loaded;
}

void World::RemoveEmptyUnloadedScenes() {
    // Destroyed roots have left their lists by now: an unloaded scene with none left is done.
    std::erase_if(scenes_,
                  [](const std::unique_ptr<Scene>& scene) { return !scene->IsLoaded() && scene->roots_.Empty(); });
}

// ---------------------------------------------------------------- objects

SceneObject& World::CreateObject(std::string name, SceneObject* parent, Scene* scene) {
    // A parent overrides the scene argument, so that a child starts out in its parent's scene.
    if (parent) scene = &parent->GetScene();
    if (!scene && !active_) SetActiveScene(CreateScene("Untitled"));
    if (!scene) scene = active_;
    auto object = std::make_unique<SceneObject>(*this, *scene, std::move(name));
    SceneObject& created = *object;
    if (parent) {
        created.parent_ = parent;
        parent->children_.PushBack(std::move(object));
    } else {
        scene->roots_.PushBack(std::move(object));
    }
    return created;
}

void World::MarkPersistent(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    MoveToScene(*root, PersistentScene());
}

void World::MoveToScene(SceneObject& root, Scene& scene) {
    assert(!root.parent_ && "only a root moves between scenes");
    Scene& from = *root.scene_;
    if (&from == &scene) return;
    std::unique_ptr<SceneObject> moved = from.roots_.Take(root);
    assert(moved);
    scene.roots_.PushBack(std::move(moved));
    // Each node stores its scene, so the whole hierarchy has to be updated, not just the root.
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* node = stack.back();
        stack.pop_back();
        node->scene_ = &scene;
        for (const auto& child : node->children_) stack.push_back(child.get());
    }
}

// The flag gives an object one place in the queue however often this is called. Until
// RunDestruction takes it, it is still alive and its frame calls go on.
void World::Destroy(Object& object) {
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void World::DestroyImmediate(Object& object) { DestroyNow(object); }

void World::DestroyChildrenImmediate(SceneObject& parent) {
    // Outside any other scope, three children take the hold count from 1 to 2 and back three
    // times; it reaches 0 only on return, so one sweep covers them all. Handles are used because
    // one child's OnDestroy may destroy a later child.
    const SweepScope sweep(*this);
    std::vector<Handle<SceneObject>> children;
    children.reserve(parent.ChildCount());
    for (const auto& child : parent.children_) children.emplace_back(*child);
    for (const Handle<SceneObject>& child : children)
        if (SceneObject* alive = child.Get()) DestroyNow(*alive);
}

// ---------------------------------------------------------------- activation

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }

// With two nested scopes, the inner end takes the depth from 2 to 1 and returns; the outer one
// reaches 0 and wakes the list.
World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ > 0) return;
    // Waking may add components (and so grow the list): walk it by index.
    for (std::size_t i = 0; i < world_.deferredWake_.size(); ++i) {
        // Copied, since a scope opened and closed inside Wake walks and clears this same list.
        // After such a clear the size test ends this loop.
        Handle<Component> component = world_.deferredWake_[i];
        if (component) world_.Wake(*component);
    }
    world_.deferredWake_.clear();
}

void World::OnComponentAttached(Component& component) {
    if (buildDepth_ > 0) {
        deferredWake_.emplace_back(component);
        return;
    }
    Wake(component);
}

// Does nothing while the object is inactive; OnActiveChanged tries again when it is switched on.
void World::Wake(Component& component) {
    if (component.awoken_ || component.destroying_ || !component.sceneObject_->ActiveInHierarchy()) return;
    // Set before Awake, so that an activity change made inside it goes to Refresh and does not run
    // Awake twice.
    component.awoken_ = true;
    const Handle<Component> alive(component);
    component.Awake();
    if (!alive) return;
    // Entered once for life: a disabled component stays in these lists and is skipped by
    // RunFrameCalls.
    if (component.frameCalls_ & FixedUpdateCall) fixedUpdaters_.push_back(alive);
    if (component.frameCalls_ & UpdateCall) updaters_.push_back(alive);
    if (component.frameCalls_ & LateUpdateCall) lateUpdaters_.push_back(alive);
    QueueStart(component);
    Refresh(component);
}

void World::QueueStart(Component& component) {
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    pendingStarts_.push_back(Handle<Component>(component));
}

// Works out the wanted state afresh and compares it with the last one acted on, so repeated calls
// do nothing. Destruction uses this too: destroying_ makes the wanted state false, which brings
// OnDisable.
void World::Refresh(Component& component) {
    const bool shouldBeEnabled = component.awoken_ && component.enabled_ && !component.destroying_ &&
                                 component.sceneObject_->ActiveInHierarchy();
    if (shouldBeEnabled == component.enabledNow_) return;
    // Stored before the callback, so that a nested Refresh compares with the new state. The
    // component is not touched after the callback, as it may be gone.
    component.enabledNow_ = shouldBeEnabled;
    if (shouldBeEnabled) {
        QueueStart(component);
        component.OnEnable();
    } else {
        routines_.StopAll(&component);
        component.OnDisable();
    }
}

void World::OnActiveChanged(SceneObject& object) {
    // Calls may change the hierarchy as we go: walk a snapshot. Pooled objects
    // are switched on and off all the time, so the snapshot lists are kept,
    // one per nesting level (an OnEnable may switch another object); a deque,
    // so a deeper level adding its list leaves this one in place.
    if (activationDepth_ == activationSnapshots_.size()) {
        activationSnapshots_.emplace_back();
        activationSnapshots_.back().reserve(SnapshotReserved);
    }
    // If an OnEnable called from level 0 switches another object, that nested call takes level 1's
    // list and leaves this one whole.
    std::vector<Handle<Component>>& components = activationSnapshots_[activationDepth_++];
    CollectComponents(object, components);
    for (const Handle<Component>& handle : components) {
        Component* component = handle.Get();
        if (!component) continue;
        // A component whose object was inactive until now has had no Awake yet and goes through
        // Wake instead.
        if (component->awoken_)
            Refresh(*component);
        else if (buildDepth_ == 0)
            Wake(*component);
    }
    components.clear();
    --activationDepth_;
}

// ---------------------------------------------------------------- frame steps

void World::RunStarts() {
    // Components woken during a Start wait for the next frame's starts.
    starting_.swap(pendingStarts_);
    for (const Handle<Component>& handle : starting_) {
        Component* component = handle.Get();
        if (!component) continue;
        // Cleared even when the Start is put off; otherwise QueueStart would refuse the component
        // when it is enabled later.
        component->startQueued_ = false;
        // One switched off before its start is queued again when it is next enabled:
        // pooled objects wait switched off by the hundred, and are not walked every frame.
        if (component->started_ || !component->enabledNow_) continue;
        component->started_ = true;
        component->Start();
    }
    starting_.clear();
}

void World::RunFrameCalls(std::vector<Handle<Component>>& list, void (Component::*call)()) {
    // Components added during the calls join from the next frame on.
    const std::size_t count = list.size();
    bool sawDead = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a call may wake a component and so grow this list, moving its storage.
        // If the count is 3 and the first call adds one, the list holds 4 but the loop still ends
        // after index 2.
        const Handle<Component> handle = list[i];
        Component* component = handle.Get();
        if (!component) {
            sawDead = true;
            continue;
        }
        if (component->started_ && component->enabledNow_) (component->*call)();
    }
    // Erased after the loop, so that indexes hold while it runs. An entry that dies after its turn
    // is found on the next run.
    if (sawDead) std::erase_if(list, [](const Handle<Component>& handle) { return !handle.IsAlive(); });
}

void World::RunDestruction() {
    for (int pass = 0; pass < MaxDestructionPasses && !destroyQueue_.empty(); ++pass) {
        const SweepScope sweep(*this);
        // The swap leaves destroyQueue_ empty to collect what this pass's callbacks destroy: an
        // object queued by an OnDestroy in pass 1 goes in pass 2.
        destroying_.swap(destroyQueue_);
        for (const Handle<Object>& handle : destroying_)
            if (Object* object = handle.Get()) DestroyNow(*object);
        destroying_.clear();
    }
    if (!destroyQueue_.empty())
        Log::Warning("World: objects kept destroying others for " + std::to_string(MaxDestructionPasses) +
                     " passes; the rest go next frame.");
    RemoveEmptyUnloadedScenes();
}

template <typename F>
void World::ForEachLiveComponent(F&& call) {
    // Collected before the first call, because calls may change the hierarchy; enabledNow_ is read
    // just before each one, so a component disabled by an earlier call is left out.
    std::vector<Handle<SceneObject>> objects;
    std::vector<Handle<Component>> components;
    for (Scene* scene : LoadedScenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i) CollectHierarchy(scene->GetRoot(i), objects, components);
    for (const Handle<Component>& handle : components)
        if (Component* component = handle.Get(); component && component->enabledNow_) call(*component);
}

void World::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    ForEachLiveComponent([](Component& component) { component.OnApplicationQuit(); });
}

void World::DestroyEverything() {
    for (const auto& scene : scenes_) UnloadScene(*scene);
    RunDestruction();
    // Whatever an OnDestroy created meanwhile goes without further calls.
    parentsToSweep_.clear();
    // Holds plain scene pointers, so it is emptied before the scenes are freed.
    scenesToSweep_.clear();
    scenes_.clear();
    active_ = nullptr;
    persistent_ = nullptr;
}

// ---------------------------------------------------------------- destruction

void World::DestroyNow(Object& object) {
    // Holds back the sweep, so that DestroyObjectNow can still use its reference to the object
    // after the callbacks.
    const SweepScope sweep(*this);
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object))
        DestroyObjectNow(*sceneObject);
    else if (auto* component = dynamic_cast<Component*>(&object))
        DestroyComponentNow(*component);
}

void World::DestroyObjectNow(SceneObject& object) {
    if (object.destroying_) return;
    std::vector<Handle<SceneObject>> objects;
    std::vector<Handle<Component>> components;
    CollectHierarchy(object, objects, components);
    // Marked before the first callback, so that a DestroyImmediate on one of these objects from
    // inside a callback returns at once.
    for (const Handle<SceneObject>& node : objects) node->destroying_ = true;

    // Every component hears OnDisable before any hears OnDestroy, as when a
    // whole object is switched off first.
    for (const Handle<Component>& handle : components)
        if (Component* component = handle.Get()) {
            component->destroying_ = true;
            Refresh(*component);
        }
    for (const Handle<Component>& handle : components)
        if (Component* component = handle.Get(); component && component->awoken_) {
            // Refresh stops routines only when it switches a component off; this also covers one
            // that was already disabled.
            routines_.StopAll(component);
            component->OnDestroy();
        }

    const Handle<SceneObject> alive(object);
    if (!alive) return;  // an OnDestroy destroyed it already
    // Ids are released only after the OnDestroy calls, so the handles in the loops above still
    // find their targets.
    for (const Handle<Component>& handle : components)
        if (Component* component = handle.Get()) component->ReleaseId();
    for (const Handle<SceneObject>& node : objects)
        if (SceneObject* dying = node.Get()) dying->ReleaseId();

    // Not taken out of its list here: one sweep of each list once the destruction ends
    // frees every object destroyed from it (ChildList), so removing N siblings is O(N).
    if (SceneObject* parent = object.parent_) {
        // Only the top object is marked in a list; its descendants are freed with it, through the
        // children lists that own them.
        if (parent->children_.MarkDestroyed()) parentsToSweep_.emplace_back(*parent);
    } else if (object.scene_->roots_.MarkDestroyed()) {
        scenesToSweep_.push_back(object.scene_);
    }
}

World::SweepScope::SweepScope(World& world) : world_(world) { ++world_.sweepHolds_; }

World::SweepScope::~SweepScope() {
    if (--world_.sweepHolds_ == 0) world_.SweepDestroyed();
}

void World::SweepDestroyed() {
    // A sweep frees objects, whose destructors could destroy more: walk by index.
    for (std::size_t i = 0; i < parentsToSweep_.size(); ++i)
        if (SceneObject* parent = parentsToSweep_[i].Get()) parent->children_.Sweep();
    for (std::size_t i = 0; i < scenesToSweep_.size(); ++i) scenesToSweep_[i]->roots_.Sweep();
    parentsToSweep_.clear();
    scenesToSweep_.clear();
}

void World::DestroyComponentNow(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    const Handle<Component> alive(component);
    Refresh(component);
    // OnDisable, called by Refresh, may already have destroyed the component, and OnDestroy may
    // too, so alive is tested after both.
    if (alive && component.awoken_) {
        routines_.StopAll(&component);
        component.OnDestroy();
    }
    if (!alive) return;
    component.ReleaseId();
    auto& owned = component.sceneObject_->components_;
    auto it = std::find_if(owned.begin(), owned.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == owned.end()) return;
    // Moved out first and freed on return, so that its destructor runs when the list no longer
    // holds it. The frame lists keep a dead handle until RunFrameCalls drops it.
    std::unique_ptr<Component> removed = std::move(*it);
    owned.erase(it);
}

}  // namespace Veltra
