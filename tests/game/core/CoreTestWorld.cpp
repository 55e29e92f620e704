/*
 * Builds a small world by hand instead of booting the game: the constructor puts the input hub,
 * the interface, the save manager and the game manager on objects of their own, then hangs
 * inactive windows and two HUD objects on the interface. A local player is added by
 * MakeLocalPlayer for the tests that need one. Tests then drive manager_ directly or send virtual
 * buttons with Tap and PressDown, and step the frames themselves.
 */
#include "tests/game/core/CoreTestWorld.hpp"

#include "game/guided/GuidedWindows.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/pvp/death/PvPRespawnWindow.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"

namespace core_test {

using Torvane::GameState;

// Members are built in the order the class declares them, so the game manager comes last, when the
// input hub, the interface and the save manager exist. The windows are attached afterwards, in the
// body.
CoreTestWorld::CoreTestWorld()
    : input_(engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>()),
      ui_(engine::SceneObject::Create("UI").AddComponent<BaseUIManager>()),
      save_(engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>()),
      manager_(engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>()) {
    // The object names matter: StateWindowTable compares the names of open windows with its rows,
    // so a renamed window needs its row changed too.
    ui_.MainMenuWindow = MakeWindow<MainMenuWindow>("MainMenuWindow");
    ui_.InGameWindow = MakeWindow<InGameWindow>("InGameWindow");
    ui_.ChestInventoryWindow = MakeWindow<ChestInventoryWindow>("ChestInventoryWindow");
    ui_.InventoryWindow = MakeWindow<InventoryWindow>("InventoryWindow");
    ui_.CraftingWindow = MakeWindow<CraftingWindow>("CraftingWindow");
    ui_.BuildingWindow = MakeWindow<BuildingWindow>("BuildingWindow");
    ui_.DeadWindow = MakeWindow<DeadWindow>("DeadWindow");
    ui_.shopWindow = MakeWindow<ShopWindow>("ShopWindow");
    ui_.newGameConfigWindow = MakeWindow<NewGameConfigWindow>("NewGameConfigWindow");
    ui_.SendBugReportWindow = MakeWindow<SendBugReportWindow>("SendBugReportWindow");
    ui_.TrasherInventoryWindow = MakeWindow<TrasherInventoryWindow>("TrasherInventoryWindow");
    ui_.SelectSlotWindow = MakeWindow<SelectSlotWindow>("SelectSlotWindow");
    ui_.PauseWindow = MakeWindow<PauseWindow>("PauseWindow");
    ui_.RouteListWindow = MakeWindow<ChooseRouteListWindow>("RouteListWindow");
    ui_.EmptyRouteListWindow = MakeWindow<z_EmptyRouteListWindow>("EmptyRouteListWindow");
    ui_.ChatManagerUI = MakeWindow<ChatManagerUI>("ChatManagerUI");
    ui_.ColorBrushWindow = MakeWindow<ColorBrushWindow>("ColorBrushWindow");
    ui_.PhotoModeWindow = MakeWindow<PhotoModeWindow>("PhotoModeWindow");
    ui_.PvPRespawnWindow = MakeWindow<PvPRespawnWindow>("PvPRespawnWindow");
    ui_.BottomPanelWindow = MakeWindow<BottomPanelWindow>("BottomPanelWindow");
    ui_.SettingsWindow = MakeWindow<SettingsWindow>("SettingsWindow");
    // Plan button shown and context button hidden is the starting point in which
    // CanOpenBuildingMenu is true.
    ui_.buildingPlan = MakeHudObject("buildingPlan", true);
    ui_.buttonInteract = MakeHudObject("buttonInteract", false);
}

engine::Ref<engine::SceneObject> CoreTestWorld::MakeHudObject(const std::string& name, bool shown) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.SetActive(shown);
    return engine::Ref<engine::SceneObject>(object);
}

Player& CoreTestWorld::MakeLocalPlayer() {
    engine::SceneObject& root = engine::SceneObject::Create("Player");
    root.AddComponent<Interactions>();
    root.AddComponent<PlayerInventory>();
    root.AddComponent<ArmsAnimator>();
    root.AddComponent<::Hook>();
    engine::SceneObject::Create("FPSController", &root.transform()).AddComponent<FirstPersonController>();
    engine::SceneObject::Create("Camera", &root.transform()).AddComponent<PlayerCameraControl>();
    // Player goes on last, after the components and child objects that tests reach through its
    // fields.
    Player& player = root.AddComponent<Player>();
    Player::SetInstance(&player);
    return player;
}

void CoreTestWorld::Tap(const std::string& button) {
    // Both calls come before any frame is stepped, so the caller has to step for the tap to show.
    engine::VirtualInput::Current().PressButton(button);
    engine::VirtualInput::Current().ReleaseButton(button);
}

void CoreTestWorld::PressDown(const std::string& button) {
    // No release follows, so the button stays held until a caller releases it.
    engine::VirtualInput::Current().PressButton(button);
}

}  // namespace core_test
