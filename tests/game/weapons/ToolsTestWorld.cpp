/*
 * Builds the world the tool cases run in and drives it frame by frame. The constructor sets up the
 * HUD and hotbar, puts the player and the game into play and steps once. Hold and TakeHook fill
 * cell 0, while PressHook sets a frame count that HookPresser turns into input edges as frames
 * run.
 */
#include "tests/game/weapons/ToolsTestWorld.hpp"

#include "content/scenes/HotbarLayout.hpp"
#include "engine/ui/Image.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/FirstPersonController.hpp"

namespace weapons_test {
namespace {

engine::Camera& MakeMainCamera() {
    engine::SceneObject& object = engine::SceneObject::Create("MainCamera");
    object.SetTag(engine::kMainCameraTag);
    object.transform().SetPosition({0.0f, 2.0f, 0.0f});
    return object.AddComponent<engine::Camera>();
}

}  // namespace

void HookPresser::Update() {
    auto& model = const_cast<Torvane::InputSystem::InputControllerModel&>(
        Torvane::InputSystem::InputController::Instance()->Input());
    const bool held = framesHeld > 0;
    // With framesHeld at 2, the first update gives down and held, the second held alone, the third
    // up, and later ones nothing.
    model.hookDown = held && !wasHeld_;
    model.hook = held;
    model.hookUp = !held && wasHeld_;
    wasHeld_ = held;
    if (framesHeld > 0) --framesHeld;
}

// Members are initialised in the order they are declared, so the camera exists before the player
// is spawned.
ToolsTestWorld::ToolsTestWorld() : camera(MakeMainCamera()) {
    ui.BottomPanelWindow = Window<BottomPanelWindow>("BottomPanelWindow");
    content::AddHotbarLayout(*ui.BottomPanelWindow);
    // hookProgressBar gets its object here, which must happen before the Image is added to it
    // below.
    for (auto button :
         {&BaseUIManager::buttonInteract, &BaseUIManager::buildingPlan, &BaseUIManager::canBuilding,
          &BaseUIManager::canNotBuilding, &BaseUIManager::chopButton, &BaseUIManager::buttonHook,
          &BaseUIManager::hookProgressBar})
        ui.*button = engine::SceneObject::Create("Hud");
    ui.buttonInteract->SetActive(false);
    ui.hookProgressBarImage = ui.hookProgressBar->AddComponent<engine::ui::Image>();
    save.GameConfig.DamageItemType = DamageItemType::Normal;
    ui.BottomPanelWindow->CreateHotBarSlots(&player);
    // The body stands below the water line of an empty world: keep it from starting to swim.
    player.GetComponentInChildren<FirstPersonController>(true)->SetEnabled(false);
    player.SetCurrentState(PlayerState::Stay);
    manager.ChangeState(Torvane::GameState::InGame);
    app().Step();
}

void ToolsTestWorld::Hold(Torvane::ItemType item, int32_t condition) {
    cell().SetSlotModelAt(0, static_cast<int32_t>(item), condition, 1, 1, std::string());
    player.Inventory->activeSlot->SetActiveSlot(cell(), 0);
}

void ToolsTestWorld::PressHook(int frames) {
    presser.framesHeld = frames;
    // The extra frame is the one that carries the release.
    app().Step(frames + 1);
}

float ToolsTestWorld::StepUntilState(HookState state, float limit) {
    // Returns 0 without stepping if the hook is already in the state.
    const float start = app().time().time();
    while (player.hook->currentState != state) {
        if (app().time().time() - start > limit) return -1.0f;
        app().Step();
    }
    return app().time().time() - start;
}

Hook& ToolsTestWorld::TakeHook(bool durable) {
    Hold(durable ? Torvane::ItemType::HookWithRopeDurable : Torvane::ItemType::HookWithRope);
    // The arms' hide and show steps for a changed item take a few frames.
    app().Step(40);
    player.hook->OnActivate(durable);
    return *player.hook;
}

Player& ToolsTestWorld::MakeOtherPlayer() {
    return *app().templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
}

}  // namespace weapons_test
