#pragma once

#include <array>

#include "engine/core/Object.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Selectable.hpp"
#include "game/core/settings/SettingsOptionSwitcher.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/menu/GameConfigDropdowns.hpp"

// A creative world's options while playing: a copy is edited with the new-game dropdowns and
// switches; saving puts it into the world, applies it here and sends it to the room. The world's
// mode and friendly fire pass through unchanged.
class SaveLoadManager;

class CreativeSettingsWindow : public WindowPopup {
public:
    engine::Ref<engine::ui::Selectable> defaultSelectable;
    GameConfigDropdowns::Dropdowns dropdowns;
    engine::Ref<SettingsOptionSwitcher> hungryThirstToggle;
    engine::Ref<SettingsOptionSwitcher> unlockAllLevels;
    GameConfig currentGameConfig;

    void UpdateViewValues(const GameConfig& viewConfig);
    void SetHungryThirst(bool value) { currentGameConfig.HungryThirst = value; }
    void SetUnlockLevels(bool value) { currentGameConfig.UnlockAllLevels = value; }
    // The edits are dropped.
    void Button_Close();
    void Button_SaveSettings();

    // The world's options applied to props, player, weather, HUD and sharks.
    static void ApplyGameConfig();
    // The options in play and the world document's.
    static void SetWorldOptions(SaveLoadManager& save, const GameConfig& options);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;
};
