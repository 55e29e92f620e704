#include "tests/game/core/CoreTestWorld.hpp"

namespace core_test {

using Torvane::GameState;

CoreTestWorld::CoreTestWorld()
    : input_(engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>()),
      ui_(engine::SceneObject::Create("UI").AddComponent<BaseUIManager>()),
      save_(engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>()),
      manager_(engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>()) {
    ui_.MainMenuWindow = MakeWindow("MainMenuWindow");
    ui_.InGameWindow = MakeWindow("InGameWindow");
    ui_.ChestInventoryWindow = MakeWindow("ChestInventoryWindow", GameState::InGame);
    ui_.InventoryWindow = MakeWindow("InventoryWindow", GameState::InGame);
    ui_.CraftingWindow = MakeWindow<CraftingWindow>("CraftingWindow", GameState::InGame);
    ui_.BuildingWindow = MakeWindow<BuildingWindow>("BuildingWindow", GameState::InGame);
    ui_.DeadWindow = MakeWindow("DeadWindow");
    ui_.shopWindow = MakeWindow<ShopWindow>("ShopWindow", GameState::InGame);
    ui_.newGameConfigWindow = MakeWindow("NewGameConfigWindow");
    ui_.SendBugReportWindow = MakeWindow("SendBugReportWindow");
    ui_.TrasherInventoryWindow = MakeWindow("TrasherInventoryWindow", GameState::InGame);
    ui_.SelectSlotWindow = MakeWindow("SelectSlotWindow");
    ui_.PauseWindow = MakeWindow("PauseWindow");
    ui_.RouteListWindow = MakeWindow("RouteListWindow");
    ui_.EmptyRouteListWindow = MakeWindow("EmptyRouteListWindow");
    ui_.ChatManagerUI = MakeWindow("ChatManagerUI", GameState::InGame);
    ui_.ColorBrushWindow = MakeWindow("ColorBrushWindow", GameState::InGame);
    ui_.PhotoModeWindow = MakeWindow("PhotoModeWindow");
    ui_.PvPRespawnWindow = MakeWindow("PvPRespawnWindow");
    ui_.BottomPanelWindow = MakeWindow<BottomPanelWindow>("BottomPanelWindow");
    ui_.SettingsWindow = MakeWindow("SettingsWindow");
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
    Player& player = root.AddComponent<Player>();
    Player::SetInstance(&player);
    return player;
}

void CoreTestWorld::Tap(const std::string& button) {
    engine::VirtualInput::Current().PressButton(button);
    engine::VirtualInput::Current().ReleaseButton(button);
}

void CoreTestWorld::PressDown(const std::string& button) {
    engine::VirtualInput::Current().PressButton(button);
}

}  // namespace core_test
