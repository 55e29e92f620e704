#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.hpp"

// Reads the small settings of earlier versions, kept as entries of one encrypted preference file of
// the save-file store or in the platform's preferences, so that newer stores can take them over;
// deletes them afterwards. It never writes a value. Deprecated: nothing new may keep values there.
class PlayerPrefsX {
public:
    // While on (the default), an entry in the old preference file wins over the platform preference.
    static bool fileIntegration();
    static void SetFileIntegration(bool on);
    // The store path of a key's entry is this prefix followed by the key.
    static std::string PLAYER_PREFS_FILE() { return "Saves/prefs.save?encrypt=true&tag="; }

    // The platform preference counts as true only when it is the integer 1.
    static bool GetBoolSync(std::string_view name, bool defaultValue);
    static int32_t GetIntSync(std::string_view key, int32_t defaultValue);
    // The platform preference, written at once, then the old file's entry.
    static void DeleteKey(std::string_view key);

    static engine::Task<bool> GetBool(std::string name, bool defaultValue);
    static engine::Task<float> GetFloat(std::string name, float defaultValue);
    static engine::Task<int32_t> GetInt(std::string key, int32_t defaultValue);
    static engine::Task<int32_t> GetInt(std::string key);
    static engine::Task<std::string> GetString(std::string key, std::string defaultValue);
    // None when the old file's entry is unreadable; the empty text when the old file is consulted
    // and has no entry.
    static engine::Task<std::optional<std::string>> GetString(std::string key);
};
