#pragma once
// Shared by the pool tests: an engine with a few object templates whose copies are counted,
// and a way to point the built-in resources at a temporary folder.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/pool/IPooledObject.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/system/Resources.h"
#include "support/EngineFixture.h"

namespace ObjectPool::Testing {

// Sets (or, with nullptr, clears) FERROX_ASSETS_DIR while it lives and puts back what was there.
class AssetsFolderVariable {
public:
    explicit AssetsFolderVariable(const char* value) {
        if (const char* previous = std::getenv(Veltra::Resources::FolderVariable)) previous_ = previous;
        if (value)
            ::setenv(Veltra::Resources::FolderVariable, value, 1);
        else
            ::unsetenv(Veltra::Resources::FolderVariable);
    }
    ~AssetsFolderVariable() {
        if (previous_)
            ::setenv(Veltra::Resources::FolderVariable, previous_->c_str(), 1);
        else
            ::unsetenv(Veltra::Resources::FolderVariable);
    }
    AssetsFolderVariable(const AssetsFolderVariable&) = delete;
    AssetsFolderVariable& operator=(const AssetsFolderVariable&) = delete;

private:
    std::optional<std::string> previous_;
};

// Counts how often its object was switched on and off: a pooled object's only news.
class ActivationProbe : public Veltra::Component {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

// A template's own pooled-object component, as a projectile would carry.
class FlashMark : public IPooledObject {};

inline ObjectInfo Entry(PooledObjectType type, std::string templateName, int startNumber,
                        bool isDontDestroyOnload = false) {
    return ObjectInfo{type, std::move(templateName), startNumber, isDontDestroyOnload};
}

// The types that have a pool, in order.
inline std::vector<PooledObjectType> PoolTypesOf(const ObjectPooler& pooler) {
    std::vector<PooledObjectType> types;
    for (const auto& [type, pool] : pooler.Pools()) types.push_back(type);
    return types;
}

class PoolFixture : public Veltra::Testing::EngineFixture {
protected:
    // "Bullet": a plain object with a probe. "Flash": carries its own FlashMark.
    PoolFixture() {
        ObjectPooler::ResetForTesting();
        GetEngine().GetTemplates().Register("Bullet", [this](Veltra::SceneObject& root) {
            ++made_["Bullet"];
            root.AddComponent<ActivationProbe>();
        });
        GetEngine().GetTemplates().Register("Flash", [this](Veltra::SceneObject& root) {
            ++made_["Flash"];
            root.AddComponent<FlashMark>();
        });
    }
    ~PoolFixture() override { ObjectPooler::ResetForTesting(); }

    int Made(const std::string& templateName) const {
        const auto found = made_.find(templateName);
        return found == made_.end() ? 0 : found->second;
    }

    // A pooler placed in the main scene with this configuration, built at its start.
    ObjectPooler& PlacePooler(std::vector<ObjectInfo> list) {
        ObjectPooler& pooler = MainScene().CreateObject("Pooler").AddComponent<ObjectPooler>();
        pooler.pooledObjectsInfo.list = std::move(list);
        Step();
        EXPECT_TRUE(pooler.IsInitialized());
        return pooler;
    }

    static std::size_t IdleCount(const ObjectPooler& pooler, PooledObjectType type) {
        const Pool* pool = pooler.GetPool(type);
        return pool ? pool->Objects().Size() : 0;
    }

private:
    std::map<std::string, int> made_;
};

}  // namespace ObjectPool::Testing
