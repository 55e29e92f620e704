/*
 * Ties one badge to one device: state changes choose the button and text, `Update` refreshes the
 * countdown, and clicks go back to the device. `building` must be set before the badge is enabled,
 * because `OnEnable` subscribes to it and draws its state. `OnDisable` undoes the subscriptions,
 * which hold a bare `this`.
 */
#include "game/monetization/speedup/ui_SpeedUpBuilding.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/monetization/speedup/ui_BuildingSpeedUpConfirmWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/extensions/z_NumberExtensions.hpp"

namespace {

void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void ui_SpeedUpBuilding::OnEnable() {
    if (speedUpButton) speedUpButton->onClick().Subscribe([this] { OnSpeedUpClicked(); }, this);
    if (collectButton) collectButton->onClick().Subscribe([this] { OnCollectClicked(); }, this);
    if (!building) return;
    // Remembers which device was subscribed to, so `OnDisable` leaves the right one even if
    // `building` has changed since.
    subscribed_ = building;
    building->state.onChanged1().Subscribe(
        [this](const z_BuildingSpeedUpState& state) { OnStateChanged(state); }, this);
    // Draws the current state at once instead of waiting for the next change.
    OnStateChanged(building->state.Value());
}

void ui_SpeedUpBuilding::OnDisable() {
    if (speedUpButton) speedUpButton->onClick().UnsubscribeOwner(this);
    if (collectButton) collectButton->onClick().UnsubscribeOwner(this);
    if (subscribed_) subscribed_->state.onChanged1().UnsubscribeOwner(this);
    subscribed_ = {};
}

// `CanNotSpeedUp` matches neither branch and leaves the badge as it was; the manager removes it on
// a fade-out pass.
void ui_SpeedUpBuilding::OnStateChanged(z_BuildingSpeedUpState state) {
    if (state == z_BuildingSpeedUpState::CanCollect) {
        if (timerText) timerText->SetText("Ready");
        Show(speedUpButton, false);
        Show(collectButton, true);
    } else if (state == z_BuildingSpeedUpState::CanSpeedUp) {
        Show(collectButton, false);
        Show(speedUpButton, true);
    }
}

void ui_SpeedUpBuilding::Update() {
    if (!building || building->state.Value() != z_BuildingSpeedUpState::CanSpeedUp || !timerText) return;
    timerText->SetText(z_NumberExtensions::SecondsToTimerString(building->GetRemainingTime(), "m\\:ss"));
}

void ui_SpeedUpBuilding::OnSpeedUpClicked() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!building || !ui || !ui->buildingSpeedUpConfirmWindow) return;
    ui_BuildingSpeedUpConfirmWindow& window = *ui->buildingSpeedUpConfirmWindow;
    window.Hide();
    // Captures the device and not the badge, since the badge can be removed while the window is
    // open.
    window.Show(*building, [target = building](bool paid) {
        if (!paid || !target) return;
        // The device may have finished between the question and the payment, and `SpeedUp` may run
        // only while it works.
        if (!target->CanSpeedUp()) {
            engine::LogWarning("A paid speed-up of " + target->GetTargetBuildingName() +
                               " was not run: the device is no longer working");
            return;
        }
        target->SpeedUp();
    });
}

void ui_SpeedUpBuilding::OnCollectClicked() {
    if (building) building->Collect();
}
