#pragma once
// The pool configuration: the ordered list of entries the pooler builds its pools from.
//
// File form (the resource "ObjectPooler/PooledObjectsInfoAsset"):
//   {"list": [{"type": "DamageSignalBox", "template": "DamageSignalBox",
//              "startNumber": 30, "isDontDestroyOnload": true}]}

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/saveload/Field.h"
#include "framework/pool/ObjectInfo.h"
#include "framework/pool/PooledObjectType.h"

namespace ObjectPool {

struct PooledObjectsInfo {
    // Every object a pool starts with is made at boot, before the menu shows. The shipped
    // pools start with at most 72; a pool that runs dry makes more as it goes, so a bigger
    // start only costs memory and boot time (a million bullets took 2.4 GB).
    static constexpr int MaxStartNumber = 1024;

    std::vector<ObjectInfo> list;

    // The first entry of that type, or nullptr.
    const ObjectInfo* GetInfo(PooledObjectType type) const;

    // Reads a configuration file's text. The file is authored content, so a broken part
    // does not spoil the rest: every entry that cannot be used (unknown type, no type, no
    // template name, a value of the wrong kind) is left out with a warning, a member no
    // entry has (a misspelt name) leaves the whole configuration empty, a startNumber
    // outside 0 to MaxStartNumber is held to it with a warning, and a text
    // that is no configuration at all gives an empty one with a warning. `origin` names
    // the file in the warnings.
    static PooledObjectsInfo FromText(std::string_view text, std::string_view origin);
    // The file form, types by name.
    std::string ToText() const;

    static constexpr auto Fields() { return std::tuple{General::SaveLoad::Field{"list", &PooledObjectsInfo::list}}; }
};

}  // namespace ObjectPool
