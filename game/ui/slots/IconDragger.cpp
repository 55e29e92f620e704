/*
 * Carries an item from one slot view to another place by pointer. The press is remembered, the
 * drag's start decides whether the item may move, each drag event updates the target, and the
 * release acts on that target by its tag. isDragAvailable links these steps: when it is false,
 * dragging does nothing and the release only resets. The icon that follows the pointer belongs to
 * BaseUIManager and is shared by all draggers.
 */
#include "game/ui/slots/IconDragger.hpp"

#include "game/core/GameManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"

namespace Torvane::UI {

namespace {

// False without a game manager too, in which case OnEndDrag still saves the chest.
bool OnIsland() {
    const GameManager* game = GameManager::Instance();
    return game && game->IsIsland;
}

using Slots::BaseSlotUI;

bool HasTag(const engine::SceneObject* object, std::initializer_list<const char*> tags) {
    if (!object) return false;
    for (const char* tag : tags)
        if (object->CompareTag(tag)) return true;
    return false;
}

void TrashChanged() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->TrasherInventoryWindow) ui->TrasherInventoryWindow->OnItemsChanged();
}

// The selected hotbar view redrawn and the held item's buttons set again.
void RefreshHandSlot() {
    // A drag can change the cell whose item is in hand, so both the hotbar view and the active
    // item are brought up to date after it.
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow)
        if (Slots::HotbarSlotUI* selected = ui->BottomPanelWindow->SelectedHotbarCell())
            selected->UpdateView();
    const Player* player = Player::Instance();
    if (player && player->Inventory && player->Inventory->activeSlot)
        player->Inventory->activeSlot->SetButtons();
}

}  // namespace

void IconDragger::Awake() {
    // A view assigned beforehand is kept; otherwise the one on the same object is used.
    if (!slotView) slotView = engine::Ref<BaseSlotUI>(gameObject().GetComponent<BaseSlotUI>());
}

void IconDragger::OnPointerDown(engine::ui::PointerEventData& eventData) {
    lastPointerDown = eventData.pointerCurrentRaycast.gameObject;
}

void IconDragger::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    engine::SceneObject* under = eventData.pointerCurrentRaycast.gameObject.get();
    // The pointer may have left the pressed cell by the time the drag begins, so the object
    // pressed is preferred over the one now under the pointer.
    currentHover = lastPointerDown && under != &gameObject() ? lastPointerDown
                                                             : eventData.pointerCurrentRaycast.gameObject;
    // Drags start only from chest, inventory and trash cells; the destroy and drop zones are
    // targets alone. A locked or empty view refuses as well.
    isDragAvailable =
        HasTag(currentHover.get(), {Slots::kChestSlotTag, Slots::kSlotTag, Slots::kItemTrasherZoneTag}) &&
        slotView && !slotView->lockedDrag && !slotView->IsEmpty();
    if (!isDragAvailable) return;
    if (currentHover->CompareTag(Slots::kItemTrasherZoneTag)) TrashChanged();
    if (slotView->toggle) slotView->toggle->SetIsOn(false);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->iconDragger && slotView->iconItem)
        ui->iconDragger->SetSpriteName(slotView->iconItem->spriteName());
    ShowIcon(true);
}

void IconDragger::OnDrag(engine::ui::PointerEventData& eventData) {
    if (!isDragAvailable) return;
    if (engine::SceneObject* under = eventData.pointerCurrentRaycast.gameObject.get()) {
        currentHover = eventData.pointerCurrentRaycast.gameObject;
        // An object with none of these tags clears the target, so a release over plain interface
        // moves nothing.
        targetSlot = HasTag(under, {Slots::kSlotTag, Slots::kChestSlotTag, Slots::kItemDestroyZoneTag,
                                    Slots::kItemDropZoneTag, Slots::kItemTrasherZoneTag})
                         ? currentHover
                         : engine::Ref<engine::SceneObject>();
    }
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->iconDragger)
        ui->iconDragger->transform().SetPosition({eventData.position.x, eventData.position.y, 0.0f});
}

void IconDragger::OnEndDrag(engine::ui::PointerEventData&) {
    if (!isDragAvailable || !slotView) return EndWithoutMove();
    if (engine::SceneObject* target = targetSlot.get()) {
        if (target->CompareTag(Slots::kItemDestroyZoneTag)) {
            ShowIcon(false);
            ConfirmDelete();
        } else if (target->CompareTag(Slots::kItemDropZoneTag)) {
            slotView->DropItem();
            ShowIcon(false);
        } else if (target != &gameObject()) {
            DropOnto(*target);
        }
        // Off the island the opened chest is saved when either end of the drag is a chest cell,
        // since taking out changes it as much as putting in.
        if (!OnIsland() &&
            (target->CompareTag(Slots::kChestSlotTag) || gameObject().CompareTag(Slots::kChestSlotTag)))
            Slots::SaveOpenedChest();
    }
    currentHover = {};
    ShowIcon(false);
    RefreshHandSlot();
    Slots::RefreshLocalPlayerRecord();
    isDragAvailable = false;
}

void IconDragger::DropOnto(engine::SceneObject& target) {
    BaseSlotUI* view = target.GetComponent<BaseSlotUI>();
    // A target with no slot view, or a locked one, leaves both cells as they were.
    if (view && !view->lockedDrag) {
        Slots::PlayUiSound(z_SoundConst::Event::UI_ui_inventory_drag);
        slotView->SwapSlot(*view);
        // The trash window is told of items leaving it as well as entering.
        if (target.CompareTag(Slots::kItemTrasherZoneTag) ||
            gameObject().CompareTag(Slots::kItemTrasherZoneTag))
            TrashChanged();
    }
    RefreshHandSlot();
}

void IconDragger::ConfirmDelete() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->ConfirmDeleteItemWindow) return;
    // The answer comes after this call has returned, so the callback holds its own reference to
    // the view and tests it again before deleting.
    engine::Ref<BaseSlotUI> view = slotView;
    ui->ConfirmDeleteItemWindow->OpenWindow(
        [view] {
            if (view) view->DeleteItem();
        },
        [] { Slots::PlayUiClick(); });
}

// OnDisable also runs this, so a cell disabled in the middle of a drag does not leave the shared
// icon on the screen.
void IconDragger::EndWithoutMove() {
    currentHover = {};
    ShowIcon(false);
    isDragAvailable = false;
}

void IconDragger::ShowIcon(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->iconDragger) ui->iconDragger->gameObject().SetActive(shown);
}

}  // namespace Torvane::UI
