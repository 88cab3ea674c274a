#pragma once
// The process's object pooler: ready-made, inactive copies of the short-lived objects the
// game spawns in numbers (bullets, sleeves, effects, money pieces), so that spawning one is
// a dequeue and an activation rather than a creation.
//
// Each PooledObjectType listed in the configuration has one pool. A pool grows by one when
// asked while empty and never shrinks. The pooler owns its pools, their containers and every
// pooled object, handed out or not: a user holds an object only until it gives it back, and
// should hold it by handle, as a scene change may take it away (below).
//
// Pools whose entry has isDontDestroyOnload false belong to the scene that was active when
// the pools were built: the next change of the active scene destroys them with all their
// objects, and they are not rebuilt. The pooler itself survives scene loads.
//
// Main thread only.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/ScopedSubscription.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PooledObjectType.h"
#include "framework/pool/PooledObjectsInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ObjectPool {

class ObjectPooler final : public Veltra::Component {
public:
    static constexpr std::string_view ContainerNameSuffix = "Pool";
    static constexpr std::string_view SceneObjectName = "ObjectPooler";
    static constexpr std::string_view ConfigurationResourcePath = "ObjectPooler/PooledObjectsInfoAsset";
    static constexpr std::string_view AlreadyContainsMessage = "The pool already contains the target.";
    // "Veltra::SceneObject is null. The return to the pool failed."
    static std::string NullTargetMessage();
    // "Veltra::SceneObject has no interface ObjectPool::IPooledObject. The return to the pool failed."
    static std::string NoInterfaceMessage();

    // Authored setting: the configuration a pooler placed in a scene builds from. A pooler
    // that Instance() creates loads it from ConfigurationResourcePath.
    PooledObjectsInfo pooledObjectsInfo;

    // The pooler in use: the last one set, while it lives; else the first active pooler
    // in the loaded scenes (built now if it has not been); else a new scene object
    // "ObjectPooler" with a pooler built from the configuration resource. Needs an engine.
    static ObjectPooler& Instance();
    // Forgets the pooler in use. A destroyed pooler is forgotten anyway; this is for tests
    // that keep one engine.
    static void ResetForTesting() { instance_.Reset(); }

    // An active object of the type, under the type's container, in whatever state and place
    // it was given back. No pool of that type (never listed, its template missing, or
    // removed with its scene): nullptr, with a warning the first time for each type, since
    // a gun without bullets asks again on every shot.
    Veltra::SceneObject* GetObject(PooledObjectType type);
    // Gives an object back: true when it was queued (and deactivated; it is not moved or
    // reset). Missing, destroyed, not pooled, no pool of its type, already queued: a
    // warning and false, and nothing changes. Pass a handle, not a pointer that may dangle.
    bool TrySendToPool(Veltra::Handle<Veltra::SceneObject> obj);

    bool IsInitialized() const { return isInitialized_; }
    const std::map<PooledObjectType, Pool>& Pools() const { return pools_; }
    // nullptr when there is no pool of that type.
    const Pool* GetPool(PooledObjectType type) const;

    void Start() override;
    void OnDestroy() override;

private:
    static PooledObjectsInfo LoadConfiguration();

    void BuildPools();
    void BuildPool(const ObjectInfo& info);
    void RemoveSceneBoundPools();
    Veltra::SceneObject* MakeObjectFor(Pool& pool);
    Veltra::SceneObject* MakeObject(PooledObjectType type, Veltra::SceneObject& parent);
    const ObjectInfo* TemplateEntryOf(PooledObjectType type) const;

    static Veltra::Handle<ObjectPooler> instance_;

    std::map<PooledObjectType, Pool> pools_;
    std::set<PooledObjectType> missingPoolsWarned_;
    bool isInitialized_ = false;
    General::ScopedSubscription sceneChanges_;
};

}  // namespace ObjectPool
