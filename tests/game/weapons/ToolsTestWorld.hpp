#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace weapons_test {

// Holds the hook input for the frames asked, after the hub has read its devices.
class HookPresser : public engine::Behaviour {
public:
    int framesHeld = 0;  // frames the input stays down; its release follows

protected:
    void Update() override;

private:
    bool wasHeld_ = false;
};

// The local player in play on the raft, with the hotbar, the hook's HUD, item wear and a main
// camera; the hand holds hotbar cell 0.
class ToolsTestWorld : public ui_test::UiTestWorld {
protected:
    ToolsTestWorld();

    // Puts the item into hotbar cell 0, the cell in hand, with the condition given.
    void Hold(Torvane::ItemType item, int32_t condition = 100);
    Torvane::UI::Slots::SlotModel& cell() { return *player.Inventory->hotBar[0]; }
    // Holds the hook input for `frames` frames, then releases it.
    void PressHook(int frames);
    // Steps frames until the hook is in `state`; the seconds it took, or -1 after `limit` seconds.
    float StepUntilState(HookState state, float limit = 3.0f);
    // The hook taken into the hand directly.
    Hook& TakeHook(bool durable = false);
    Player& MakeOtherPlayer();

    Torvane::InputSystem::InputController& input =
        engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
    HookPresser& presser = engine::SceneObject::Create("HookKeys").AddComponent<HookPresser>();
    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    Torvane::Database::DatabaseItem& database =
        engine::SceneObject::Create("Database").AddComponent<Torvane::Database::DatabaseItem>();
    SaveLoadManager& save = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
    engine::Camera& camera;
    Player& player = SpawnLocalPlayer();
};

}  // namespace weapons_test
