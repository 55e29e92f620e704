/*
 * Runs the common begin and end of an eating animation for a hand view. The begin step saves the
 * arms' item type and sets EatAnimNow; the end step hides the view, puts that type back and has
 * PlayerFoodController claim the food. Apart from hiding the view, these steps are for the local
 * player.
 */
#include "game/player/food/BaseFoodHandItem.hpp"

#include "game/items/ItemType.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/player/food/PlayerFoodController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"

void BaseFoodHandItem::Initialize() {
    if (!owner) owner = GetComponentInParent<Player>(true);
    // Set even when no player was found, so the begin and end steps do not repeat the search.
    initialized = true;
}

ArmsAnimator* BaseFoodHandItem::Arms() const {
    return owner ? owner->armsAnimator.get() : nullptr;
}

void BaseFoodHandItem::OnBeginEatAnimation() {
    if (!initialized) Initialize();
    ArmsAnimator* arms = Arms();
    // Arms() is null without an owner, so the first test also guards the owner access in the
    // second.
    if (!arms || !owner->IsLocal()) return;
    // Must be read before a derived begin step changes the pose, or the end step would restore the
    // eating pose.
    lastSelectedItem = arms->AnimItemType();
    arms->EatAnimNow = true;
}

void BaseFoodHandItem::OnEndEatAnimation() {
    if (!initialized) Initialize();
    gameObject().SetActive(false);
    if (!owner || !owner->IsLocal()) return;
    if (ArmsAnimator* arms = Arms()) arms->SetAnimItemType(lastSelectedItem);
    if (auto* food = owner->GetComponentInChildren<PlayerFoodController>(true)) food->ClaimEatThings();
    if (lastSelectedItem != static_cast<int32_t>(Torvane::ItemType::Bandage)) return;
    const ActiveItem* hand = owner->Inventory ? owner->Inventory->activeSlot.get() : nullptr;
    // Checked after ClaimEatThings, which may have used up the last bandage; an empty hand then
    // moves on to the next filled slot.
    const bool handEmpty = !hand || !hand->slotModel || hand->slotModel->GetCount() < 1;
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (handEmpty && ui && ui->BottomPanelWindow) ui->BottomPanelWindow->NextFilledSlot();
}

void BaseFoodHandItem::OnActivate() {
    gameObject().SetActive(true);
    for (const auto& object : activateObjects)
        if (object) object->SetActive(true);
}
