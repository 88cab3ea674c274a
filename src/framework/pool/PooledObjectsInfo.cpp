#include "framework/pool/PooledObjectsInfo.h"

#include <optional>

#include <fmt/format.h>

#include "data/saveload/JsonSerializer.h"
#include "data/saveload/KnownFields.h"
#include "platform/system/Log.h"

namespace ObjectPool {

namespace {

using Json = General::SaveLoad::JsonSerializer::Json;

std::optional<Json> Parse(std::string_view text, std::string_view origin) {
    // The base class: a number too large for a double (1e999) is an out_of_range, not a
    // parse_error, and must not end the game either.
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        Veltra::Log::Warning(
            fmt::format("PooledObjectsInfo: \"{}\" is not JSON ({}); no pools are configured.", origin, error.what()));
        return std::nullopt;
    }
}

const Json* EntriesOf(const Json& root, std::string_view origin) {
    if (root.is_object()) {
        const auto list = root.find("list");
        if (list != root.end() && list->is_array() && !list->empty()) return &*list;
        // An empty list leaves the game without bullets or coins; that must not pass quietly.
        if (list != root.end() && list->is_array()) {
            Veltra::Log::Warning(
                fmt::format("PooledObjectsInfo: \"{}\": the list is empty; no pools are configured.", origin));
            return nullptr;
        }
    }
    Veltra::Log::Warning(
        fmt::format("PooledObjectsInfo: \"{}\" has no \"list\" array of entries; no pools are configured.", origin));
    return nullptr;
}

// A misspelt member would leave its entry at a default without a word (a "startNumbr" pool
// starts empty), so one refuses the whole file rather than only its entry.
bool HasUnknownMember(const Json& root, const Json& entries, std::string_view origin) {
    using General::SaveLoad::KnownFields;
    static constexpr auto rootNames = General::SaveLoad::PersistedFieldNames<PooledObjectsInfo>();
    static constexpr auto entryNames = General::SaveLoad::PersistedFieldNames<ObjectInfo>();
    std::optional<General::SaveLoad::UnknownField> unknown = KnownFields::FirstUnknown(root, rootNames);
    for (std::size_t i = 0; i < entries.size() && !unknown; ++i)
        unknown = KnownFields::FirstUnknown(entries[i], entryNames, fmt::format("list[{}]", i));
    if (!unknown) return false;
    Veltra::Log::Warning(
        fmt::format("PooledObjectsInfo: \"{}\": {}; no pools are configured.", origin, unknown->Message()));
    return true;
}

// The entry, or nullopt with a warning saying why it is left out.
std::optional<ObjectInfo> ReadEntry(const Json& json, std::string_view origin, std::size_t index) {
    const std::string where = fmt::format("PooledObjectsInfo: \"{}\" list[{}]", origin, index);
    ObjectInfo info;
    std::string error;
    if (!General::SaveLoad::JsonSerializer::Read(json, info, &error)) {
        Veltra::Log::Warning(fmt::format("{} is left out: {}.", where, error));
        return std::nullopt;
    }
    // A missing type would silently read as the first type; say so instead.
    if (!json.contains("type")) {
        Veltra::Log::Warning(fmt::format("{} is left out: it has no type.", where));
        return std::nullopt;
    }
    const std::string named = fmt::format("{} ({})", where, NameOf(info.type));
    if (info.templateName.empty()) {
        Veltra::Log::Warning(fmt::format("{} is left out: it names no template.", named));
        return std::nullopt;
    }
    if (info.startNumber < 0) {
        Veltra::Log::Warning(fmt::format("{}: startNumber {} is below 0; 0 is used.", named, info.startNumber));
        info.startNumber = 0;
    }
    if (info.startNumber > PooledObjectsInfo::MaxStartNumber) {
        Veltra::Log::Warning(fmt::format("{}: startNumber {} is above the {} a pool may start with; {} are made.",
                                         named, info.startNumber, PooledObjectsInfo::MaxStartNumber,
                                         PooledObjectsInfo::MaxStartNumber));
        info.startNumber = PooledObjectsInfo::MaxStartNumber;
    }
    return info;
}

}  // namespace

const ObjectInfo* PooledObjectsInfo::GetInfo(PooledObjectType type) const {
    for (const ObjectInfo& info : list)
        if (info.type == type) return &info;
    return nullptr;
}

PooledObjectsInfo PooledObjectsInfo::FromText(std::string_view text, std::string_view origin) {
    PooledObjectsInfo configuration;
    const std::optional<Json> root = Parse(text, origin);
    if (!root) return configuration;
    const Json* entries = EntriesOf(*root, origin);
    if (!entries || HasUnknownMember(*root, *entries, origin)) return configuration;
    configuration.list.reserve(entries->size());
    for (std::size_t i = 0; i < entries->size(); ++i)
        if (std::optional<ObjectInfo> info = ReadEntry((*entries)[i], origin, i)) configuration.list.push_back(*info);
    return configuration;
}

std::string PooledObjectsInfo::ToText() const {
    // The serializer takes its object mutable (for write hooks); this type has none.
    PooledObjectsInfo copy = *this;
    return General::SaveLoad::JsonSerializer::Write(copy).dump();
}

}  // namespace ObjectPool
