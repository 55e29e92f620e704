#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/tasks/Task.hpp"

// The remote variables that tune the game without an update, by name.
class RemoteConfig {
public:
    // Fetches the variables when none are stored yet. Without a configured backend there is
    // nothing to fetch: it says so and completes at once, and the getters answer their defaults.
    static engine::Task<> Init();
    // The stored variables are replaced by a fetch's answer.
    static void SetVariables(std::map<std::string, std::string, std::less<>> variables);

    // The stored text, or the default when the name is absent.
    static std::string GetString(std::string_view name, std::string_view defaultValue);
    // True exactly when the variable exists and its text is "1"; the default when it is absent.
    static bool GetBool(std::string_view name, bool defaultValue);
    // The stored text read as a number in the C locale; the default when it is absent or is not
    // wholly a finite number (which is logged).
    static float GetFloat(std::string_view name, float defaultValue);
    // The stored text read as a whole number; the default when it is absent or is not wholly one
    // (which is logged).
    static int GetInt(std::string_view name, int defaultValue);
};
