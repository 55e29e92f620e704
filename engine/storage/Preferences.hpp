#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serial/Json.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

// Key-value preferences of the installation (integers, floats and texts) in one JSON object file.
// A key holds one value; reading it as another kind gives the default. Changes stay in memory until
// Save(). A file that cannot be read is reported, kept aside as a ".damaged" copy beside it, and the
// entries that could be read are kept.
class Preferences {
public:
    // Reads `file` when it exists; an empty path keeps the preferences in memory only.
    explicit Preferences(files::Path file);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when something changed since the last write.
    bool Save(std::string* error = nullptr);
    bool dirty() const { return dirty_; }
    const files::Path& file() const { return file_; }

private:
    void Load();
    void Set(std::string_view key, Json value);
    const Json* Find(std::string_view key) const;

    files::Path file_;
    Json values_ = Json::object();
    bool dirty_ = false;
};

// The current app's preferences, "Preferences.json" in the device folder of its data folder (in
// memory only without a data folder), saved by Save() and when the app ends.
Preferences& CurrentPreferences();

}  // namespace engine
