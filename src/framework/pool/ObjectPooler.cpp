#include "framework/pool/ObjectPooler.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/SignalSubscription.h"
#include "core/mediator/TypeName.h"
#include "framework/pool/IPooledObject.h"
#include "platform/core/Engine.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

// The return warnings belong to one object, but our log lines carry no context object:
// they are written with exactly their text, and the object is not attached.

namespace ObjectPool {

namespace {

using General::Mediator::TypeName;
using Veltra::Log;
using Veltra::SceneObject;

Veltra::TemplateLibrary& Templates() { return Veltra::Engine::Current().GetTemplates(); }

}  // namespace

Veltra::Handle<ObjectPooler> ObjectPooler::instance_;

std::string ObjectPooler::NullTargetMessage() {
    return fmt::format("{} is null. The return to the pool failed.", TypeName<SceneObject>());
}

std::string ObjectPooler::NoInterfaceMessage() {
    return fmt::format("{} has no interface {}. The return to the pool failed.", TypeName<SceneObject>(),
                       TypeName<IPooledObject>());
}

// ---------------------------------------------------------------- finding the pooler

ObjectPooler& ObjectPooler::Instance() {
    if (ObjectPooler* current = instance_.Get()) return *current;
    Veltra::World& world = Veltra::Engine::Current().GetWorld();
    // Taken as the instance before building: a pooled object's Awake may ask for the
    // pooler, and must not find an unbuilt one and build it a second time.
    if (ObjectPooler* found = world.FindObjectOfType<ObjectPooler>()) {
        instance_ = found;
        if (!found->isInitialized_) found->BuildPools();
        return *found;
    }
    ObjectPooler& created = world.CreateObject(std::string(SceneObjectName)).AddComponent<ObjectPooler>();
    instance_ = created;
    created.pooledObjectsInfo = LoadConfiguration();
    created.BuildPools();
    return created;
}

PooledObjectsInfo ObjectPooler::LoadConfiguration() {
    const std::optional<std::string> text = Veltra::Resources::LoadText(ConfigurationResourcePath);
    if (!text) {
        Log::Warning(fmt::format("ObjectPooler: no configuration could be loaded from \"{}\"; the pooler has no pools.",
                                 ConfigurationResourcePath));
        return {};
    }
    return PooledObjectsInfo::FromText(*text, ConfigurationResourcePath);
}

void ObjectPooler::Start() {
    if (!isInitialized_) BuildPools();
    instance_ = *this;
}

void ObjectPooler::OnDestroy() { sceneChanges_.Reset(); }

// ---------------------------------------------------------------- building

void ObjectPooler::BuildPools() {
    pools_.clear();
    // By index and by copy: a pooled object's Awake could touch the configuration.
    for (std::size_t i = 0; i < pooledObjectsInfo.list.size(); ++i) BuildPool(ObjectInfo(pooledObjectsInfo.list[i]));

    Veltra::World& world = GetSceneObject().GetWorld();
    sceneChanges_ = General::SubscribeScoped(world.ActiveSceneChanged(),
                                             [this](Veltra::Scene*, Veltra::Scene*) { RemoveSceneBoundPools(); });
    world.MarkPersistent(GetSceneObject());
    isInitialized_ = true;
}

void ObjectPooler::BuildPool(const ObjectInfo& info) {
    if (!Templates().Has(info.templateName)) {
        Log::Warning(
            fmt::format("ObjectPooler: the object template \"{}\" of {} does not exist; its pool is not built.",
                        info.templateName, NameOf(info.type)));
        return;
    }
    SceneObject& container = GetSceneObject().GetWorld().CreateObject(
        NameOf(info.type) + std::string(ContainerNameSuffix), &GetSceneObject());
    if (const auto earlier = pools_.find(info.type); earlier != pools_.end()) {
        // Nothing could reach the earlier pool's objects any more: they go with it.
        Log::Warning(
            fmt::format("ObjectPooler: {} is listed more than once; the later entry's pool replaces the earlier one.",
                        NameOf(info.type)));
        if (SceneObject* old = earlier->second.Container()) Veltra::Object::Destroy(*old);
        pools_.erase(earlier);
    }
    Pool& pool = pools_.emplace(info.type, Pool(info, container)).first->second;
    for (int i = 0; i < info.startNumber; ++i)
        if (SceneObject* object = MakeObject(info.type, container)) pool.Enqueue(*object);
}

// The first entry of the type is the one copied; one whose template is missing cannot be,
// so the first that can stands in for it.
const ObjectInfo* ObjectPooler::TemplateEntryOf(PooledObjectType type) const {
    for (const ObjectInfo& info : pooledObjectsInfo.list)
        if (info.type == type && Templates().Has(info.templateName)) return &info;
    return nullptr;
}

SceneObject* ObjectPooler::MakeObject(PooledObjectType type, SceneObject& parent) {
    const ObjectInfo* info = TemplateEntryOf(type);
    if (!info) {
        Log::Warning(
            fmt::format("ObjectPooler: no entry of {} names an existing template; no object was made.", NameOf(type)));
        return nullptr;
    }
    SceneObject* copy = Templates().Instantiate(info->templateName, &parent);
    if (!copy) return nullptr;
    IPooledObject* mark = copy->GetComponent<IPooledObject>();
    if (!mark) mark = &copy->AddComponent<IPooledObject>();
    mark->SetType(type);
    copy->SetActive(false);
    return copy;
}

SceneObject* ObjectPooler::MakeObjectFor(Pool& pool) {
    SceneObject* container = pool.Container();
    if (!container) {
        Log::Warning(fmt::format("ObjectPooler: the container of {} has been destroyed; no object was made.",
                                 NameOf(pool.Info().type)));
        return nullptr;
    }
    return MakeObject(pool.Info().type, *container);
}

void ObjectPooler::RemoveSceneBoundPools() {
    std::erase_if(pools_, [](const auto& entry) {
        const Pool& pool = entry.second;
        if (pool.Info().isDontDestroyOnload) return false;
        // Its objects are children of the container, the handed-out ones included.
        if (SceneObject* container = pool.Container()) Veltra::Object::Destroy(*container);
        return true;
    });
}

// ---------------------------------------------------------------- taking and giving back

const Pool* ObjectPooler::GetPool(PooledObjectType type) const {
    const auto found = pools_.find(type);
    return found == pools_.end() ? nullptr : &found->second;
}

SceneObject* ObjectPooler::GetObject(PooledObjectType type) {
    const auto found = pools_.find(type);
    if (found == pools_.end()) {
        if (missingPoolsWarned_.insert(type).second)
            Log::Warning(fmt::format("ObjectPooler: there is no pool of {}; no object was given.", NameOf(type)));
        return nullptr;
    }
    Pool& pool = found->second;
    // An idle object destroyed while queued reads as gone: a new one takes its place.
    SceneObject* object = pool.HasIdle() ? pool.Dequeue().Get() : nullptr;
    if (!object) object = MakeObjectFor(pool);
    if (!object) return nullptr;
    object->SetActive(true);
    return object;
}

bool ObjectPooler::TrySendToPool(Veltra::Handle<SceneObject> obj) {
    SceneObject* object = obj.Get();
    if (!object) {
        Log::Warning(NullTargetMessage());
        return false;
    }
    const IPooledObject* mark = object->GetComponent<IPooledObject>();
    if (!mark) {
        Log::Warning(NoInterfaceMessage());
        return false;
    }
    const auto found = pools_.find(mark->Type());
    if (found == pools_.end()) {
        Log::Warning(
            fmt::format("ObjectPooler: there is no pool of {}; the return to the pool failed.", NameOf(mark->Type())));
        return false;
    }
    Pool& pool = found->second;
    if (pool.Contains(*object)) {
        Log::Warning(AlreadyContainsMessage);
        return false;
    }
    pool.Enqueue(*object);
    object->SetActive(false);
    return true;
}

}  // namespace ObjectPool
