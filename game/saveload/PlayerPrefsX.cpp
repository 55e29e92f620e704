/*
 * Answers reads of old settings from two places: the key's entry in the old preference file when
 * that file is consulted and has one, otherwise the platform preference. HasOldEntry makes this
 * choice for the getters, and EntryOf builds the path used to check, load and delete an entry. The
 * task versions run the same synchronous reads and await nothing.
 */
#include "game/saveload/PlayerPrefsX.hpp"

#include <exception>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace {

// Kept through AppStatic, so all callers see the same switch.
struct OldPreferenceState {
    bool fileIntegration = true;
};

// For the key "volume" the path ends in "tag=volume".
std::string EntryOf(std::string_view key) {
    return PlayerPrefsX::PLAYER_PREFS_FILE() + std::string(key);
}

// Whether the old file is consulted and holds the key's entry; a store that cannot answer counts as
// holding none, so the platform preference answers.
bool HasOldEntry(std::string_view key) {
    if (!PlayerPrefsX::fileIntegration()) return false;
    try {
        return Torvane::z_SaveStore::Exists(EntryOf(key));
    } catch (const std::exception& failure) {
        engine::LogWarning(std::string("The old preference file cannot be read: ") + failure.what());
        return false;
    }
}

// There is no default here, so call it only after HasOldEntry has returned true.
template <typename T>
T OldEntry(std::string_view key) {
    return Torvane::z_SaveStore::LoadSync<T>(EntryOf(key));
}

bool PlatformBool(std::string_view name, bool defaultValue) {
    // The default travels as 1 or 0 and the comparison turns it back into a bool; a stored 2 reads
    // as false whatever the default.
    return engine::CurrentPreferences().GetInt(name, defaultValue ? 1 : 0) == 1;
}

}  // namespace

bool PlayerPrefsX::fileIntegration() {
    return engine::AppStatic<OldPreferenceState>::Get().fileIntegration;
}

void PlayerPrefsX::SetFileIntegration(bool on) {
    engine::AppStatic<OldPreferenceState>::Get().fileIntegration = on;
}

bool PlayerPrefsX::GetBoolSync(std::string_view name, bool defaultValue) {
    return HasOldEntry(name) ? OldEntry<bool>(name) : PlatformBool(name, defaultValue);
}

int32_t PlayerPrefsX::GetIntSync(std::string_view key, int32_t defaultValue) {
    return HasOldEntry(key) ? OldEntry<int32_t>(key) : engine::CurrentPreferences().GetInt(key, defaultValue);
}

void PlayerPrefsX::DeleteKey(std::string_view key) {
    engine::Preferences& preferences = engine::CurrentPreferences();
    preferences.DeleteKey(key);
    std::string error;
    // A failed write is only logged, and the deletion goes on to the old file.
    if (!preferences.Save(&error)) engine::LogError("The preferences could not be written: " + error);
    // With the file switched off its entry stays, and it answers again once the switch is back on.
    if (fileIntegration()) Torvane::z_SaveStore::DeleteFile(EntryOf(key));
}

// The name is taken by value so that the coroutine owns it and does not depend on the caller's
// text.
engine::Task<bool> PlayerPrefsX::GetBool(std::string name, bool defaultValue) {
    co_return GetBoolSync(name, defaultValue);
}

engine::Task<float> PlayerPrefsX::GetFloat(std::string name, float defaultValue) {
    co_return HasOldEntry(name) ? OldEntry<float>(name)
                                : engine::CurrentPreferences().GetFloat(name, defaultValue);
}

engine::Task<int32_t> PlayerPrefsX::GetInt(std::string key, int32_t defaultValue) {
    co_return GetIntSync(key, defaultValue);
}

engine::Task<int32_t> PlayerPrefsX::GetInt(std::string key) {
    co_return GetIntSync(key, 0);
}

engine::Task<std::string> PlayerPrefsX::GetString(std::string key, std::string defaultValue) {
    co_return HasOldEntry(key) ? OldEntry<std::string>(key)
                               : engine::CurrentPreferences().GetString(key, defaultValue);
}

engine::Task<std::optional<std::string>> PlayerPrefsX::GetString(std::string key) {
    if (HasOldEntry(key)) co_return Torvane::z_SaveStore::TryLoadText(EntryOf(key));
    // Unlike the overload with a default, this one does not go on to the platform preference while
    // the file is consulted.
    if (fileIntegration()) co_return std::string();
    co_return engine::CurrentPreferences().GetString(key);
}
