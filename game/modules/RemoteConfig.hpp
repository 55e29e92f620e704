#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.hpp"
#include "game/modules/LocalDateTime.hpp"
#include "game/utils/singletons/Singleton.hpp"

using RemoteVariableSet = std::map<std::string, std::string, std::less<>>;

// The configuration service's answer, {"data": [{"name": text, "value": text}, ...]}.
struct FetchResponse {
    // An empty text or one without "data" gives the empty set; an unreadable text or a name given
    // twice gives none.
    static std::optional<RemoteVariableSet> FromJSON(std::string_view text);
};

// The remote variables that tune the game without an update: a set of named texts fetched from the
// backend's configuration service, kept on the device and read through typed getters that take the
// caller's default. The set and its fetch time are savable variables of the device folder.
class RemoteConfig : public Torvane::Utils::Singleton<RemoteConfig> {
public:
    // Answers larger than this abort the fetch.
    static constexpr size_t kMaxAnswerBytes = 1024 * 1024;
    static constexpr double kFetchTimeoutSeconds = 5.0;
    static constexpr std::string_view kVariablesPath = "/config/api/variables";

    int32_t secondsBetweenFetch = 0;
    bool debug = false;
    bool forceFetchInEditor = false;

    // Fetches and waits when no set is stored; refreshes in the background once the stored set is
    // older than `secondsBetweenFetch`.
    engine::Task<> Init();
    // One fetch; fails on a failed request or an answer that is not a success. Without a backend
    // it fetches nothing and says so.
    engine::Task<> Fetch();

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
    // "ios", "android", "switch" on the console, else "pc".
    static std::string GetPlatform();

    static const RemoteVariableSet& variables();
    // Replaces the stored set without saving it.
    static void SetVariables(RemoteVariableSet variables);
    static local_date_time::LocalTime lastFetchTime();
    static void SetLastFetchTime(local_date_time::LocalTime time);

private:
    void Log(const std::string& line) const;
    void LogVariables() const;
};
