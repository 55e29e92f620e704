#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"

namespace Torvane {

// Saves the world every few minutes of play and when the player's level changes.
class AutosaveGame : public engine::Behaviour {
public:
    bool _autosaveOnLevelUp = true;
    float _timerAutoSave = 300.0f;  // seconds between saves
    bool _autoSaveEnable = true;
    float _timer = 0.0f;  // seconds since the last save

    // Handler of the settings window's change: a switch on restarts the count.
    void SettingsWindowOnAutoSaveChanged(bool value, float autoSaveTimer);
    // Handler of a level change, whatever the level.
    void OnPlayerLevelChanged(int32_t level);
    void ResetTimer() { _timer = 0.0f; }

protected:
    // Takes the interval and the switch from the player's settings.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Counts play on the raft; the count stands still in menus and on islands.
    void Update() override;
};

}  // namespace Torvane
