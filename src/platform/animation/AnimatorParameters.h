#pragma once
// The named values that drive an animator's transitions: triggers, integers and bools.
//
// Each parameter is reached by its name or by StringToHash(name), the same one either
// way. Reading an unknown parameter, or setting one as the wrong kind, changes nothing
// and warns once per name, so a typo in game code is seen without flooding the log.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace Veltra {

class AnimatorParameters {
public:
    AnimatorParameters() = default;
    // Two definitions with the same name, or names with the same hash, keep the first.
    explicit AnimatorParameters(const std::vector<ParameterDefinition>& definitions);

    // Stable across runs and builds (FNV-1a of the bytes), so ids may be kept in data.
    static int StringToHash(std::string_view name);

    bool Has(std::string_view name) const;
    std::size_t Count() const { return entries_.size(); }

    void SetTrigger(std::string_view name) { SetTrigger(Id(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(Id(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    bool IsTriggerSet(std::string_view name) { return Read(Id(name), name, ParameterKind::Trigger) != 0; }
    bool IsTriggerSet(int id) { return Read(id, {}, ParameterKind::Trigger) != 0; }

    void SetInteger(std::string_view name, int value) { Write(Id(name), name, ParameterKind::Integer, value); }
    void SetInteger(int id, int value) { Write(id, {}, ParameterKind::Integer, value); }
    int GetInteger(std::string_view name) { return Read(Id(name), name, ParameterKind::Integer); }
    int GetInteger(int id) { return Read(id, {}, ParameterKind::Integer); }

    void SetBool(std::string_view name, bool value) { Write(Id(name), name, ParameterKind::Bool, value ? 1 : 0); }
    void SetBool(int id, bool value) { Write(id, {}, ParameterKind::Bool, value ? 1 : 0); }
    bool GetBool(std::string_view name) { return Read(Id(name), name, ParameterKind::Bool) != 0; }
    bool GetBool(int id) { return Read(id, {}, ParameterKind::Bool) != 0; }

    // The value of a parameter of this kind (a trigger or bool as 0 or 1); nothing, with
    // the same warning as a read, when there is none.
    std::optional<int> Lookup(std::string_view name, ParameterKind kind);

    // Unsets every trigger; the animator calls it once its frame's transition is chosen.
    void ClearTriggers();

private:
    struct Entry {
        int id = 0;
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
        int value = 0;
    };

    static int Id(std::string_view name) { return StringToHash(name); }
    void SetTrigger(int id, std::string_view name) { Write(id, name, ParameterKind::Trigger, 1); }
    void ResetTrigger(int id, std::string_view name) { Write(id, name, ParameterKind::Trigger, 0); }
    // The entry of this id and kind, or nullptr after a warning. name is empty for a
    // lookup by id; the warning then names the id.
    Entry* Find(int id, std::string_view name, ParameterKind kind);
    int Read(int id, std::string_view name, ParameterKind kind);
    void Write(int id, std::string_view name, ParameterKind kind, int value);
    void WarnOnce(std::string_view label, const std::string& message);

    std::vector<Entry> entries_;
    std::unordered_set<std::string> warned_;
};

}  // namespace Veltra
