/*
 * Points the HUD's lost-raft marker at a raft, hides it, or tells whether it marks a given raft;
 * without a manager, controller or indicator the calls do nothing or answer false.
 */
#include "game/world/lostrafts/LostDovoIndicator.hpp"

#include "game/ui/BaseUIManager.hpp"
#include "game/ui/IndicatorController.hpp"

namespace Torvane::LostRafts {

namespace {

Torvane::UI::BaseIndicatorUI* Indicator() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui && ui->IndicatorController ? ui->IndicatorController->LostDovoIndicator.get() : nullptr;
}

}  // namespace

void ShowLostDovoIndicator(engine::Transform& raft) {
    Torvane::UI::BaseIndicatorUI* indicator = Indicator();
    if (!indicator) return;
    indicator->target = &raft;
    indicator->SetIsActive(true);
}

void HideLostDovoIndicator() {
    if (Torvane::UI::BaseIndicatorUI* indicator = Indicator()) indicator->SetIsActive(false);
}

// Compares the target by address, so a marker on another raft doesn't count as this one's.
bool IsLostDovoIndicatorOn(const engine::Transform& raft) {
    const Torvane::UI::BaseIndicatorUI* indicator = Indicator();
    return indicator && indicator->IsActive() && indicator->target.get() == &raft;
}

}  // namespace Torvane::LostRafts
