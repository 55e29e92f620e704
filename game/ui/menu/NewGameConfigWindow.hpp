#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/settings/SettingsOptionSwitcher.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/ui/WindowPopup.hpp"

class NewGameConfigWindow;

namespace Torvane::UI::Windows {

// One mode tab of the new-game options.
class GameModeChangeButton : public engine::Behaviour {
public:
    GameConfigFactory::GameType GameType = GameConfigFactory::GameType::Survival;
    engine::Ref<::NewGameConfigWindow> NewGameConfigWindow;
    engine::Ref<engine::SceneObject> normal;
    engine::Ref<engine::SceneObject> selected;
    engine::Ref<engine::ui::Text> label;
    engine::Color selectedColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};

    void SetSelected(bool isSelected);
    // Click, then the window's mode change.
    void ChangeMode();
};

}  // namespace Torvane::UI::Windows

// The new-game options of one save slot, the window of `NewGameConfig`: survival or creative, the
// world's options, and play. A survival world starts through the intro, a creative one at once.
class NewGameConfigWindow : public WindowPopup {
public:
    using GameModeChangeButton = Torvane::UI::Windows::GameModeChangeButton;
    using GameType = GameConfigFactory::GameType;

    // The option dropdowns, in the order of `Dropdowns()`.
    enum DropdownIndex : size_t {
        kWeatherCloudness,
        kWeatherRain,
        kWeatherThunder,
        kWeatherSnow,
        kDayCycle,
        kStartingResources,
        kSharkBehavior,
        kFloatingResources,
        kSpeedGrowing,
        kDamageItem,
        kDropdownCount
    };
    // A dropdown's key group, its entries in order, and whether entry 0 stores 1 (the option's
    // None has no entry) or 0.
    struct DropdownSpec {
        const char* group;
        std::vector<std::string> entries;
        int32_t offset;
        int32_t (*get)(const GameConfig&);
        void (*set)(GameConfig&, int32_t);
    };
    static const std::array<DropdownSpec, kDropdownCount>& Dropdowns();

    GameConfig survivalConfig = SurvivalGameConfig();
    GameConfig creativeConfig = CreativeGameConfig();
    bool creativeSelected = false;  // whether `currentGameConfig` is the creative preset
    engine::Ref<GameModeChangeButton> survivalButton;
    engine::Ref<GameModeChangeButton> creativeButton;
    engine::Ref<SettingsOptionSwitcher> friendlyFire;
    engine::Ref<SettingsOptionSwitcher> hungryThirstToggle;
    engine::Ref<SettingsOptionSwitcher> unlockAllLevels;
    engine::Ref<engine::ui::CanvasGroup> creativeConfigContainer;
    std::array<engine::Ref<engine::ui::Dropdown>, kDropdownCount> dropdowns;
    int32_t selectedSlot = 0;
    bool NeedConnect = false;
    bool _isCreativeModeDefaulSelected = false;

    static bool skipAndAutoStart();
    static void SetSkipAndAutoStart(bool value);

    GameConfig& CurrentGameConfig() { return creativeSelected ? creativeConfig : survivalConfig; }

    // Creative while creative mode is locked offers the purchase instead.
    void OnChangeMode(GameType gameType);
    void SetGameType(GameType gameType);
    // Every control shows the options without raising its change event.
    void UpdateViewValues(const GameConfig& viewConfig);
    void SetFriendlyFire(bool value) { CurrentGameConfig().FriendlyFire = value; }
    void SetHungryThirst(bool value) { CurrentGameConfig().HungryThirst = value; }
    void SetUnlockLevels(bool value) { CurrentGameConfig().UnlockAllLevels = value; }
    // Localized entry texts for every dropdown (again on a language change).
    void FillDropdowns();
    // Stores a dropdown's entry in the current options, then applies the weather exclusions.
    void OnDropdownChanged(size_t dropdown, int32_t entry);

    void Button_Play();
    void Button_CopyGameID();
    void Button_Invite();
    void Button_Close();
    void SelectCreativeMode() { _isCreativeModeDefaulSelected = true; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;

private:
    void SetDropdown(size_t dropdown, int32_t entry);
    engine::Task<> PlayCreative(int32_t slot);
    engine::Task<> CopyGameId();
    engine::Task<> ShareInvite();
};
