/*
 * Keeps typed values in a map in memory and converts them to and from one JSON file. The
 * constructor runs Load, which passes the text through ParseFile and ParseValue; these hand back
 * either the finished value or a Problem, and a Problem sends the file to SetAside. Values reach
 * the map only once the whole file has parsed, so a bad file never leaves half its entries behind.
 * The setters and getters touch the map alone, and Save builds the whole file again from it with
 * ToJson. What ToJson writes must therefore stay readable by ParseValue.
 */
#include "platform/system/Settings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/system/Log.h"
#include "platform/system/Storage.h"

namespace Veltra {

namespace {

using Json = nlohmann::json;

// These names are part of the file format: ToJson writes them and ParseValue compares against
// them. Changing one makes existing files that use it fail to load.
constexpr const char* StringType = "string";
constexpr const char* IntType = "int";
constexpr const char* FloatType = "float";

// A type of its own, so that an error text cannot be mistaken for a stored string when a parser
// returns one or the other.
struct Problem {
    std::string text;
};

using StoredValue = std::variant<std::string, int, float>;
using ValueMap = std::map<std::string, StoredValue, std::less<>>;

std::variant<StoredValue, Problem> ParseInt(const std::string& where, const Json& value) {
    // Unsigned numbers are compared as unsigned: read as int64, 18446744073709551615 would turn
    // into -1 and pass the range check. Both branches run before the conversion to int, which
    // would cut off a larger number silently.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        return Problem{where + " does not fit an int"};
    }
    return StoredValue(value.get<int>());
}

std::variant<StoredValue, Problem> ParseFloat(const std::string& where, const Json& value) {
    const double number = value.get<double>();
    // Checked while still a double, because converting a double beyond float's range is undefined
    // behaviour. 1e39 is refused here; 0.1 passes and is rounded to the nearest float.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return Problem{where + " does not fit a float"};
    }
    return StoredValue(static_cast<float>(number));
}

// One stored entry: {"type": ..., "value": ...}, or what is wrong with it.
std::variant<StoredValue, Problem> ParseValue(const std::string& key, const Json& entry) {
    const std::string where = "the value '" + key + "'";
    // The order matters: contains comes before the [] lookups, since [] on a const object requires
    // the key to exist.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string()) {
        return Problem{where + " is not an object with a text \"type\" and a \"value\""};
    }
    const std::string& type = entry["type"].get_ref<const std::string&>();
    const Json& value = entry["value"];
    if (type == StringType && value.is_string()) {
        return StoredValue(value.get<std::string>());
    }
    // A number written as 2.0 is not an integer to the JSON library, so with type "int" it falls
    // through to the last Problem.
    if (type == IntType && value.is_number_integer()) {
        return ParseInt(where, value);
    }
    // Whole numbers are accepted too, so a hand-edited "value": 1 still loads as the float 1.
    if (type == FloatType && value.is_number()) {
        return ParseFloat(where, value);
    }
    // Reached when no branch above matched; this separates a type name nobody knows from a known
    // type with the wrong kind of value.
    if (type != StringType && type != IntType && type != FloatType) {
        return Problem{where + " has the unknown type \"" + type + "\""};
    }
    return Problem{where + " does not hold a value of its type \"" + type + "\""};
}

Json ToJson(const StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return Json{{"type", StringType}, {"value", *text}};
    }
    if (const auto* number = std::get_if<int>(&value)) {
        return Json{{"type", IntType}, {"value", *number}};
    }
    // Written as the float's exact double value; reading it back gives the same float.
    return Json{{"type", FloatType}, {"value", static_cast<double>(std::get<float>(value))}};
}

// Turns the parser's exception into a nullopt and a text, so that broken JSON follows the same
// path as any other Problem.
std::optional<Json> ParseText(const std::string& text, std::string& problem) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& exception) {
        problem = std::string("it is not valid JSON (") + exception.what() + ")";
        return std::nullopt;
    }
}

// The whole file: {"version": 1, "values": {...}}, or the first thing wrong with it.
// One bad entry rejects the file: it is set aside whole, so nothing in it is lost.
std::variant<ValueMap, Problem> ParseFile(const std::string& text) {
    std::string problem;
    const std::optional<Json> root = ParseText(text, problem);
    if (!root) {
        return Problem{problem};
    }
    if (!root->is_object() || !root->contains("version") || !root->contains("values")) {
        return Problem{"it is not an object with \"version\" and \"values\""};
    }
    const Json& version = (*root)["version"];
    // The integer test comes first because get throws on a value that is not a number, and nothing
    // here would catch it. dump shows the value as written, so a text version appears with its
    // quotes.
    if (!version.is_number_integer() || version.get<std::int64_t>() != Settings::FileVersion) {
        return Problem{"its version is " + version.dump() + ", not " + std::to_string(Settings::FileVersion)};
    }
    const Json& values = (*root)["values"];
    if (!values.is_object()) {
        return Problem{"its \"values\" is not an object"};
    }
    ValueMap loaded;
    for (const auto& [key, entry] : values.items()) {
        std::variant<StoredValue, Problem> parsed = ParseValue(key, entry);
        if (auto* bad = std::get_if<Problem>(&parsed)) {
            return std::move(*bad);
        }
        loaded.emplace(key, std::get<StoredValue>(std::move(parsed)));
    }
    return loaded;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Settings::Load() {
    if (!Storage::Exists(file_)) {
        return;
    }
    const std::optional<std::string> text = Storage::ReadAllText(file_);
    if (!text) {
        // Storage has logged why; the file may be fine and only unreadable right now, so keep it.
        return;
    }
    std::variant<ValueMap, Problem> parsed = ParseFile(*text);
    if (const auto* problem = std::get_if<Problem>(&parsed)) {
        SetAside(problem->text);
        return;
    }
    // This compiles only while StoredValue lists the same types in the same order as
    // Settings::Value; a new type has to be added to both.
    values_ = std::get<ValueMap>(std::move(parsed));
}

// Moves the rejected file out of the way, because the next Save would otherwise replace it.
void Settings::SetAside(const std::string& problem) {
    std::filesystem::path aside = file_;
    // Appends to the name itself: "settings.json" becomes "settings.json.corrupt" in the same
    // folder.
    aside += ".corrupt";
    std::error_code error;
    // rename replaces an older .corrupt file: the newest bad file is the one worth keeping.
    std::filesystem::rename(file_, aside, error);
    if (error) {
        Log::Warning("Settings: ignoring '" + file_.string() + "': " + problem + ". Starting with no settings.");
        Log::Error("Settings: could not move '" + file_.string() + "' aside to '" + aside.string() +
                   "': " + error.message() + ".");
        return;
    }
    Log::Warning("Settings: ignoring '" + file_.string() + "': " + problem + ". Starting with no settings; " +
                 "the file was kept as '" + aside.string() + "'.");
}

void Settings::SetString(std::string_view key, std::string value) {
    // Replaces the type along with the value: after SetInt on a key that held text, GetString
    // gives its default for that key.
    values_.insert_or_assign(std::string(key), Value(std::move(value)));
}

void Settings::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), Value(value)); }

void Settings::SetFloat(std::string_view key, float value) {
    // The JSON library writes NaN and infinity as null, which ParseValue would refuse, and that
    // one entry would make the next load reject the whole file.
    if (!std::isfinite(value)) {
        Log::Warning("Settings: refused to store a value that is not a finite number under '" + std::string(key) +
                     "'.");
        return;
    }
    values_.insert_or_assign(std::string(key), Value(value));
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    // The map's std::less<> compares a string_view directly, so a lookup builds no temporary
    // string.
    const auto it = values_.find(key);
    const auto* value = it != values_.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    // get_if gives null for another type and nothing is converted: a float 2 read as an int yields
    // the default.
    const auto* value = it != values_.end() ? std::get_if<int>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    const auto* value = it != values_.end() ? std::get_if<float>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::DeleteKey(std::string_view key) {
    // Found first and erased by iterator, so a missing key is simply left alone.
    if (const auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
    }
}

void Settings::DeleteAll() { values_.clear(); }

bool Settings::Save() const {
    // Starts as an object, so an empty store is written as {}; a default Json would be null, which
    // ParseFile refuses.
    Json values = Json::object();
    for (const auto& [key, value] : values_) {
        values[key] = ToJson(value);
    }
    const Json root{{"version", FileVersion}, {"values", std::move(values)}};
    // Text that is not valid UTF-8 cannot be written as JSON; it is stored with U+FFFD in
    // place of the bad bytes rather than losing the whole file.
    const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    return Storage::WriteAllText(file_, text);
}

}  // namespace Veltra
