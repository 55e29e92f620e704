#include "game/player/food/HandFoodItem.hpp"

#include "game/items/ItemType.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/food/PlayerFoodController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"

void HandFoodItem::Initialize() {
    if (!owner) owner = GetComponentInParent<Player>(true);
    initialized = true;
}

void HandFoodItem::OnBeginEatAnimation() {
    if (!initialized) Initialize();
    if (!owner || !owner->armsAnimator) return;
    if (owner->IsLocal()) {
        lastSelectedItem = owner->armsAnimator->AnimItemType();
        owner->armsAnimator->EatAnimNow = true;
    }
    owner->armsAnimator->EatAnim(static_cast<Torvane::ItemType>(eatAnimType));
}

void HandFoodItem::OnEndEatAnimation() {
    if (!initialized) Initialize();
    gameObject().SetActive(false);
    if (!owner || !owner->IsLocal()) return;
    if (owner->armsAnimator) owner->armsAnimator->SetAnimItemType(lastSelectedItem);
    if (auto* food = owner->GetComponentInChildren<PlayerFoodController>(true)) food->ClaimEatThings();
    if (lastSelectedItem != static_cast<int32_t>(Torvane::ItemType::Bandage)) return;
    const ActiveItem* hand = owner->Inventory ? owner->Inventory->activeSlot.get() : nullptr;
    const bool handEmpty = !hand || !hand->slotModel || hand->slotModel->GetCount() < 1;
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (handEmpty && ui && ui->BottomPanelWindow) ui->BottomPanelWindow->NextFilledSlot();
}

void HandFoodItem::OnActivate() {
    gameObject().SetActive(true);
    for (const auto& object : activateObjects)
        if (object) object->SetActive(true);
}
