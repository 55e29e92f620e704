/*
 * Ties one hotbar cell to a toggle and puts the selected cell into the local player's hand. Init
 * stores the cell and index before it subscribes, and each toggle change then runs through
 * OnToggleChanged into UpdateView.
 */
#include "game/items/HotbarSlotUI.hpp"

#include "game/core/sound/AudioManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::UI::Slots {

void HotbarSlotUI::Init(engine::ui::ToggleGroup& toggleGroup, SlotModel& playerHotBar, int32_t indexSlot) {
    _indexSlot = indexSlot;
    slotModel = engine::Ref<SlotModel>(playerHotBar);
    if (!toggle) return;
    toggle->SetGroup(&toggleGroup);
    // Done before the subscription, so the starting selection plays no sound.
    if (indexSlot == 0) toggle->SetIsOnWithoutNotify(true);
    toggle->onValueChanged().Subscribe(this, &HotbarSlotUI::OnToggleChanged);
}

void HotbarSlotUI::OnToggleChanged(bool isOn) {
    if (isOn)
        if (AudioManager* audio = AudioManager::Instance())
            audio->Play(z_SoundConst::Event::Character_Items_pl_change_tool);
    UpdateView();
}

void HotbarSlotUI::UpdateView() {
    BaseSlotUI::UpdateView();
    const bool selected = IsSelected();
    if (selectablePart) selectablePart->SetActive(selected);
    // A deselected view stops here, so it cannot overwrite the hand set by the newly selected one,
    // whichever toggle reports first.
    if (!selected || !slotModel) return;
    const Player* player = Player::Instance();
    if (player && player->Inventory && player->Inventory->activeSlot)
        player->Inventory->activeSlot->SetActiveSlot(*slotModel, _indexSlot);
}

}  // namespace Torvane::UI::Slots
