/*
 * Turns the list of required items into progress rows and fills them from the local player's
 * inventory. An interaction shows the rows and, once the action is given with a needed item in
 * hand, plays a gesture whose callback hands the units over. The handover updates a row, sends the
 * rows out, redraws the panel and tests for completion; rows received from the network go through
 * the same redraw and test. Both paths share resourcesRestores, so its counts must be updated
 * before CheckComplete runs.
 */
#include "game/world/quests/QuestResourceInteractionObject.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/guided/QuestRestoreTaskWindow.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

namespace {

QuestRestoreTaskWindow* Panel() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui && ui->QuestRestoreTaskWindow ? ui->QuestRestoreTaskWindow.get() : nullptr;
}

}  // namespace

void QuestResourceInteractionObject::Awake() {
    InteractionObject::Awake();
    isCompleteTask = false;
    resourcesRestores.clear();
    // Rows start at zero of the required count; an input without an item still gets a row, with no
    // icon.
    for (const Torvane::InputItem& input : InputItems)
        resourcesRestores.push_back(
            {input.item ? input.item->icon : nullptr, input.itemType(), 0, input.count});
    for (const auto& collider : blockColliders)
        if (collider) collider->SetEnabled(true);
}

bool QuestResourceInteractionObject::CanInteract(ItemType item) const {
    // A row at 3 of 5 accepts its item; one at 5 of 5, or an item without a row, does not.
    return std::ranges::any_of(resourcesRestores, [item](const ResourcesRestore& row) {
        return row.ItemType == item && !row.IsFull();
    });
}

int32_t QuestResourceInteractionObject::GetCountNeed(ItemType item) const {
    const auto row = std::ranges::find(resourcesRestores, item, &ResourcesRestore::ItemType);
    return row == resourcesRestores.end() ? 0 : row->totalCount - row->count;
}

bool QuestResourceInteractionObject::IsCompleteTask() const {
    // With no rows at all this is true, as all_of holds for an empty range.
    return std::ranges::all_of(resourcesRestores, &ResourcesRestore::IsFull);
}

void QuestResourceInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (isCompleteTask || !instigator.IsLocal()) return;
    if (QuestRestoreTaskWindow* panel = Panel()) panel->Show(resourcesRestores, instigator);
    // The held item is read once here and captured below, so changing hands during the gesture
    // does not change what is handed over.
    const ItemType item = DeviceUse::Held(instigator);
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    if (!CanInteract(item)) {
        Torvane::UI::Slots::ShowToast("Quest/Island/RestoreItem");
        return;
    }
    // The gesture calls back later, when the object or the player may already be destroyed; both
    // references are tested before use.
    engine::Ref<QuestResourceInteractionObject> self(*this);
    engine::Ref<Player> user(instigator);
    DeviceUse::Gesture(
        instigator, false,
        [self, user, item] {
            if (self && user) self->HandOver(*user, item);
        },
        [] {});
}

void QuestResourceInteractionObject::HandOver(Player& player, ItemType item) {
    DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
    DeviceUse::MarkActionFrame(player);
    DeviceUse::HideButton(player);
    if (!player.Inventory) return;
    // The need is read again after the gesture, so units that arrived from others meanwhile count.
    // Carrying 4 with 3 needed gives 3; carrying 1 gives 1.
    const int32_t give = std::min(player.Inventory->GetCountAtInventory(item), GetCountNeed(item));
    player.Inventory->RemoveFromInventory(item, give);
    DeviceUse::RedrawHotbar(player);
    SendToResourceObject(player, item, give);
    RefreshPanel();
    // From now on UpdateRemoteInteractionObject has progress worth sending.
    dataChanged = true;
    CheckComplete();
}

void QuestResourceInteractionObject::SendToResourceObject(Player& player, ItemType item, int32_t count) {
    const auto row = std::ranges::find(resourcesRestores, item, &ResourcesRestore::ItemType);
    // The cap keeps a row from passing its total: 4 of 5 plus 3 becomes 5.
    if (row != resourcesRestores.end()) row->count = std::min(row->count + count, row->totalCount);
    // Only a local player's delivery is sent on, so applying a remote player's delivery does not
    // trigger another message.
    if (player.IsLocal()) SendRows(player);
}

void QuestResourceInteractionObject::SendRows(Player& sender) {
    if (!sender.AdditionalRPCs) return;
    std::vector<int32_t> counts, types;
    for (const ResourcesRestore& row : resourcesRestores) {
        // Both arrays are filled in one pass, so index i describes the same row in each, as
        // RPC_Interact expects.
        counts.push_back(row.count);
        types.push_back(static_cast<int32_t>(row.ItemType));
    }
    sender.AdditionalRPCs->UpdateInteractionObject(InteractionObject::Id(),
                                                   engine::ObjectArray{std::move(counts), std::move(types)});
}

void QuestResourceInteractionObject::RPC_Interact(const engine::ObjectArray& data) {
    // The size is checked before either element is touched; a wrong size leaves both pointers null
    // and ends in the warning below.
    const auto* counts = data.size() == 2 ? data[0].As<std::vector<int32_t>>() : nullptr;
    const auto* types = data.size() == 2 ? data[1].As<std::vector<int32_t>>() : nullptr;
    if (!counts || !types || counts->size() != types->size()) {
        engine::LogWarning("Restorable object " + gameObject().name() +
                               ": rows that are not two arrays of one length dropped",
                           this);
        return;
    }
    // Rows of one type take the count sent last for that type.
    for (size_t i = 0; i < counts->size(); ++i)
        for (ResourcesRestore& row : resourcesRestores)
            if (static_cast<int32_t>(row.ItemType) == (*types)[i]) row.count = (*counts)[i];
    RefreshPanel();
    CheckComplete();
}

void QuestResourceInteractionObject::UpdateRemoteInteractionObject() {
    Player* local = Player::Instance();
    // A peer that has handed nothing over keeps dataChanged false and stays silent, so its
    // starting zeros cannot overwrite the progress of others.
    if (dataChanged && local) SendRows(*local);
}

void QuestResourceInteractionObject::RefreshPanel() const {
    if (QuestRestoreTaskWindow* panel = Panel()) panel->UpdateInfo(resourcesRestores);
}

void QuestResourceInteractionObject::CheckComplete() {
    isCompleteTask = IsCompleteTask();
    if (!isCompleteTask) return;
    // This undoes the enabling done in Awake; the colliders are not switched on again if later
    // rows reopen the task.
    for (const auto& collider : blockColliders)
        if (collider) collider->SetEnabled(false);
}
