#include "platform/animation/AnimatorParameters.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "platform/system/Log.h"

namespace Veltra {
namespace {

const char* WithArticle(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Trigger:
            return "a trigger";
        case ParameterKind::Integer:
            return "an integer";
        case ParameterKind::Bool:
            return "a bool";
    }
    return "a parameter";
}

}  // namespace

AnimatorParameters::AnimatorParameters(const std::vector<ParameterDefinition>& definitions) {
    for (const ParameterDefinition& definition : definitions) {
        const int id = StringToHash(definition.name);
        const auto same = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (same != entries_.end()) {
            Log::Warning(fmt::format("Animator: parameter '{}' has the same id as '{}'; only the first is kept.",
                                     definition.name, same->name));
            continue;
        }
        const int value = definition.kind == ParameterKind::Trigger ? 0
                          : definition.kind == ParameterKind::Bool  ? (definition.defaultValue != 0 ? 1 : 0)
                                                                    : definition.defaultValue;
        entries_.push_back({id, definition.name, definition.kind, value});
    }
}

int AnimatorParameters::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

bool AnimatorParameters::Has(std::string_view name) const {
    const int id = StringToHash(name);
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

void AnimatorParameters::ClearTriggers() {
    for (Entry& entry : entries_) {
        if (entry.kind == ParameterKind::Trigger) entry.value = 0;
    }
}

AnimatorParameters::Entry* AnimatorParameters::Find(int id, std::string_view name, ParameterKind kind) {
    const std::string label = name.empty() ? fmt::format("id {}", id) : fmt::format("'{}'", name);
    const auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (found == entries_.end()) {
        WarnOnce(label, fmt::format("Animator: no parameter {}; nothing changes.", label));
        return nullptr;
    }
    if (found->kind != kind) {
        WarnOnce(label, fmt::format("Animator: parameter '{}' is {}, not {}; nothing changes.", found->name,
                                    WithArticle(found->kind), WithArticle(kind)));
        return nullptr;
    }
    return &*found;
}

std::optional<int> AnimatorParameters::Lookup(std::string_view name, ParameterKind kind) {
    const Entry* entry = Find(StringToHash(name), name, kind);
    return entry ? std::optional<int>(entry->value) : std::nullopt;
}

int AnimatorParameters::Read(int id, std::string_view name, ParameterKind kind) {
    const Entry* entry = Find(id, name, kind);
    return entry ? entry->value : 0;
}

void AnimatorParameters::Write(int id, std::string_view name, ParameterKind kind, int value) {
    if (Entry* entry = Find(id, name, kind)) entry->value = value;
}

void AnimatorParameters::WarnOnce(std::string_view label, const std::string& message) {
    if (warned_.emplace(label).second) Log::Warning(message);
}

}  // namespace Veltra
