/*
 * Switches the HUD objects that belong to the tool in the hand. ShowToolButton only turns objects
 * on, so the buttons of an earlier tool stay visible until HideToolUi has run. For the signal
 * pistol and the flashlight, the state stored in the cell decides between the use button and the
 * reload button.
 */
#include "game/items/ToolUi.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/weapons/ToolDataSaves.hpp"

namespace Torvane {

namespace {

// A HUD object that is not assigned is skipped.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The tool's state in its cell; a missing or unreadable text is a fresh tool.
template <class State>
State ToolState(std::string_view cellData) {
    State state{};
    if (!cellData.empty()) engine::DeserializeRecord(cellData, state);
    return state;
}

}  // namespace

void HideToolUi() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) return;
    // The list holds pointers to the manager's own references, so none of them is copied. A new
    // tool button must be added here too, or it stays on after a tool change.
    for (const auto* object :
         {&ui->buildingPlan, &ui->rotateButtons, &ui->canBuilding, &ui->canNotBuilding, &ui->buttonHook,
          &ui->fishingStart, &ui->fishingFinish, &ui->cancelActionButton, &ui->buttonAttack,
          &ui->buttonExinguish, &ui->chopButton, &ui->buttonShot, &ui->buttonReload, &ui->buttonBowAttack,
          &ui->buttonSwitchLight, &ui->buttonReloadFlashlight})
        SetShown(*object, false);
}

void ShowToolButton(ItemType tool, std::string_view cellData) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) return;
    switch (tool) {
        case ItemType::HookWithRope:
        case ItemType::HookWithRopeDurable:
            SetShown(ui->buttonHook, true);
            break;
        case ItemType::Hammer:
        case ItemType::Brush:
        case ItemType::HammerDurable:
            SetShown(ui->buildingPlan, true);
            break;
        case ItemType::Axe:
            SetShown(ui->chopButton, true);
            break;
        case ItemType::SignalPistol: {
            // Ammo 0 shows the reload button, 1 or more the shot button.
            const bool needsReloading = ToolState<SignalPistolDataSave>(cellData).currentAmmo < 1;
            SetShown(needsReloading ? ui->buttonReload : ui->buttonShot, true);
            break;
        }
        case ItemType::Bow:
            SetShown(ui->buttonBowAttack, true);
            break;
        case ItemType::Extinguisher:
            SetShown(ui->buttonExinguish, true);
            break;
        case ItemType::Flashlight: {
            // A charge of exactly 0 already counts as empty; 0.1 still shows the light switch.
            const bool needsReloading = ToolState<FlashlightDataSave>(cellData).batteryCharge <= 0.0f;
            SetShown(needsReloading ? ui->buttonReloadFlashlight : ui->buttonSwitchLight, true);
            break;
        }
        // Items without an action button leave the HUD as it is.
        default:
            break;
    }
}

}  // namespace Torvane
