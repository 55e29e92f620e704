/*
 * Binds a page tab to its toggle, swaps the tab's two parts as it changes, and trades the hotbar
 * for the dark backdrop around a recipe window.
 */
#include "game/ui/slots/ArtifactWindowTabUI.hpp"

#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace Torvane::UI::Slots {

void ArtifactWindowTabUI::Bind(engine::ui::Toggle& tabToggle) {
    // Leaves the old toggle first, so binding again, even to the same one, never runs the handler
    // twice per change.
    if (toggle) toggle->onValueChanged().UnsubscribeOwner(this);
    toggle = engine::Ref<engine::ui::Toggle>(tabToggle);
    tabToggle.onValueChanged().Subscribe([this](bool isOn) { OnChangeToggle(isOn); }, this);
}

void ArtifactWindowTabUI::OnChangeToggle(bool isOn) {
    if (selectedPart) selectedPart->SetActive(!isOn);
    if (activePart) activePart->SetActive(isOn);
    if (isOn) PlayUiClick();
}

void ArtifactWindowTabUI::OnDestroy() {
    // The listener captures a bare `this` and must not outlast the tab.
    if (toggle) toggle->onValueChanged().UnsubscribeOwner(this);
}

void ShowRecipeBackdrop(bool opened) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) return;
    if (opened) {
        OpenIfPresent(ui->BlackScreenWindow);
        if (ui->BottomPanelWindow) ui->BottomPanelWindow->CloseWindow();
    } else {
        if (ui->BottomPanelWindow) ui->BottomPanelWindow->OpenWindow();
        CloseIfPresent(ui->BlackScreenWindow);
    }
}

}  // namespace Torvane::UI::Slots
