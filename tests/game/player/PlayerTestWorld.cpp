/*
 * Builds the scene that player tests derive from: input, UI, game manager and hand objects come
 * first, then a player from the game's template. The constructor wires them together, makes that
 * player the local instance and ends by putting the game in play. Tests change the held item
 * through the hand model, which the player's active slot shares, and can add further players
 * without replacing the local one.
 */
#include "tests/game/player/PlayerTestWorld.hpp"

#include "content/scenes/GameScenes.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/PlayerSpawner.hpp"

namespace player_test {
namespace {

template <class W>
engine::Ref<W> MakeWindow(const std::string& name) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    return engine::Ref<W>(object.AddComponent<W>());
}

// Scenes are registered here, before the template is used; MakeOtherPlayer relies on that and only
// instantiates.
Player& InstantiatePlayer(engine::App& app) {
    content::RegisterGameScenes(app);
    return *app.templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
}

}  // namespace

PlayerTestWorld::PlayerTestWorld()
    : input_(engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>()),
      ui_(engine::SceneObject::Create("UI").AddComponent<BaseUIManager>()),
      manager_(engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>()),
      hand_(engine::SceneObject::Create("Hand").AddComponent<Torvane::UI::Slots::SlotModel>()),
      player_(InstantiatePlayer(app())) {
    ui_.InGameWindow = MakeWindow<InGameWindow>("InGameWindow");
    ui_.DeadWindow = MakeWindow<DeadWindow>("DeadWindow");
    ui_.InventoryWindow = MakeWindow<InventoryWindow>("InventoryWindow");
    ui_.PauseWindow = MakeWindow<PauseWindow>("PauseWindow");
    // Pointers to members let one loop give each listed button an object of its own.
    for (auto button :
         {&BaseUIManager::buttonInteract, &BaseUIManager::buildingPlan, &BaseUIManager::chopButton,
          &BaseUIManager::fishingStart, &BaseUIManager::fishingFinish, &BaseUIManager::buttonBowAttack,
          &BaseUIManager::buttonArrowTypeSwitch, &BaseUIManager::buttonAttack, &BaseUIManager::paintingPlan,
          &BaseUIManager::buttonHook, &BaseUIManager::buttonExinguish, &BaseUIManager::buttonBait})
        ui_.*button = engine::SceneObject::Create("HudButton");
    Player::SetInstance(&player_);
    // The cell has to exist before Hold, which writes to cell 0.
    hand_.Init(1);
    player_.Inventory->activeSlot->slotModel = hand_;
    manager_.ChangeState(Torvane::GameState::InGame);
}

Player& PlayerTestWorld::MakeOtherPlayer() {
    return *app().templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
}

void PlayerTestWorld::Hold(Torvane::ItemType item) {
    hand_.AddToModel(0, item, 1);
}

void PlayerTestWorld::ActivateAllTools(Player& player) {
    for (Torvane::Weapons::PlayerBaseWeapon* tool :
         player.GetComponentsInChildren<Torvane::Weapons::PlayerBaseWeapon>(true))
        tool->OnActivate();
}

}  // namespace player_test
