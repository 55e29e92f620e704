#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"

namespace engine {
class SceneObject;
namespace ui {
class Selectable;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

// The developer panel of cheat mode: sliders for the clock, the time scale, the clouds and the
// player's statistics, and buttons that give items and currencies, change the weather, call sharks
// and transports and travel. It runs in the state `CheatPanel` with the cursor free; its labels are
// developer texts shown as they are.
class CheatPanel : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> rainToggle;
    engine::Ref<engine::ui::Toggle> rainyToggle;
    engine::Ref<engine::ui::Text> rainDate;
    engine::Ref<engine::ui::Slider> cycleSlider;
    engine::Ref<engine::ui::Text> cycleText;
    engine::Ref<engine::ui::Slider> timeScleSlider;
    engine::Ref<engine::ui::Text> timeScaleText;
    engine::Ref<engine::ui::Slider> cloundessSlider;
    engine::Ref<engine::ui::Text> cloudnessText;
    engine::Ref<engine::ui::Text> daysLivesText;
    engine::Ref<engine::ui::Slider> healthPlayerSlider;
    engine::Ref<engine::ui::Slider> hungryPlayerSlider;
    engine::Ref<engine::ui::Slider> thirstPlayerSlider;
    engine::Ref<engine::ui::Text> levelPlayerText;
    engine::Ref<engine::ui::Slider> levelPlayerSlider;
    engine::Ref<engine::ui::Toggle> isNewUserToggle;
    engine::Ref<engine::SceneObject> addedCustomPanel;
    bool isQuitting = false;
    engine::Ref<engine::ui::Selectable> _defaultSelectable;
    int32_t lastIndexTeleport = 0;
    int32_t lastLengthTeleports = 0;

    // Deactivates the panel and goes back to play.
    void Button_Close();

    // Sliders and the toggle.
    void OnChangeCycle(float value);
    void OnChangeTimeScale(float value);
    void OnChangeCloudness(float value);
    void OnChangePlayer_Health(float value);
    void OnChangePlayer_Hungry(float value);
    void OnChangePlayer_Thirst(float value);
    void OnChangePlayer_Level(float value);
    void OnChangeToggle_IsNewUser(bool value);

    // Gifts and currencies (CheatPanelGifts.cpp).
    void OnAddtoolsCode();
    void OnAddNewItemsCode();
    void OnAddSignalAmmoCode();
    void OnAddallCode();
    void OnAddSignalPistolCode();
    void AddRawFood();
    void AddEatingFood();
    void Button_AddClosedCoconut();
    void Button_AddExtinuisher();
    void Button_PVPItems();
    void Button_GenerateRouteList();
    void OnAddPerls(int32_t count);
    void OnRemovePerls(int32_t count);
    void Button_AddShellPearl(int32_t count);
    void Button_AddPvPDoubloon(int32_t count);
    void Button_AddCustomItem();

    // The player (CheatPanelPlayer.cpp).
    void OnTeleportAtPoint();
    void OnMaxlevelCode();
    void Button_OnAddExp();
    void Button_GodmodeToggle();
    void OnUnlockcreativeCode();
    void Button_EnableCreative();
    void Button_ResetAllOffersData();

    // The world (CheatPanelWorld.cpp).
    void Button_StartRain();
    void Button_StopRain();
    void Button_StartThunder();
    void Button_StopThunder();
    void Button_SharkAttack();
    void Button_ResurectShark();
    void Button_KillShark();
    void Button_ExecTradeDovo();
    void Button_SpawnLostDovo();
    void Button_SpawnIceberg();
    void Button_SpawnShip();
    void Button_SpawnAirplane();
    void Button_TravelRandomIsland();
    void Button_TravelToDovo();

protected:
    void OnEnable() override;
    void Update() override;
    void OnApplicationQuit() override { isQuitting = true; }

private:
    engine::Routine FocusDefault();
    void Refresh();
};
