#pragma once
// The engine's small key-value settings store: text, whole-number and decimal values
// under text keys, kept in one JSON file.
//
// The file is read once, by the constructor; changes stay in memory until Save(), which
// replaces the file atomically. The file records each value's type next to it, so a value
// comes back with the type it was stored with:
//
//     {"version": 1, "values": {"volume": {"type": "float", "value": 0.5},
//                               "name": {"type": "string", "value": "Ada"}}}
//
// A file that cannot be used (not JSON, the wrong shape, cut short) is logged as a warning,
// moved aside to "<file>.corrupt" so nothing is lost, and the store starts empty.
// Main thread only.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Veltra {

class Settings {
public:
    static constexpr int FileVersion = 1;

    explicit Settings(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    // JSON has no NaN or infinity, so those are refused with a warning (the key keeps its value).
    void SetFloat(std::string_view key, float value);

    // A missing key, or a key that holds another type, gives the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file. False (with an error logged) when it could not;
    // the values stay in memory either way.
    bool Save() const;

private:
    using Value = std::variant<std::string, int, float>;

    void Load();
    void SetAside(const std::string& problem);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace Veltra
