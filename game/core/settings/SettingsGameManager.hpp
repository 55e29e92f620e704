#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/tasks/Task.hpp"
#include "game/core/settings/z_GameSettingsData.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The player's settings store: the record in "SettingsGame.json" of the synced folder, migrated
// once from the older save store. Its start-up crops a large phone screen once, keeps the screen
// awake, sets the physics step, pushes the graphics settings into the engine and announces that the
// settings are loaded. Controls change the record in place; the store never re-applies it.
class SettingsGameManager : public Torvane::z_SavableSingleton<SettingsGameManager, z_GameSettingsData> {
public:
    SettingsGameManager() { doNotDestroyOnLoad = true; }

    // The physics step set at start-up.
    float mobileFixedDeltaTime = 0.05f;

    // Raised once the settings have been loaded and applied.
    static engine::Event<>& SettingsLoaded();

    // Shadows, anti-aliasing, vertical sync, frame rate, model and texture quality, level-of-detail
    // bias and the resolution, each brought within what the engine and the display accept.
    void ApplySettings();
    // Once per record: a screen wider than 1280 or taller than the target height (591 at a ratio of
    // 2.1 or more, else 720) becomes 1280 by the target height in full screen.
    void CropResolutionMobile();
    // Initialized, with the language "ru" in any case.
    bool IsRu();

    std::optional<std::string> filenameOld() const override { return "Saves/SettingsGame.json"; }

protected:
    engine::Task<> InitInternal() override;
    void OnAfterLoad() override;
};
