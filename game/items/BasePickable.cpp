/*
 * Keeps pickables in step between players, from registration to pickup and removal. Active ones
 * sit in a shared list and are addressed by network view id or, without a view, by an internal id.
 * A pickup takes the contents locally; offline or on the master it is settled at once, while a
 * guest may send a claim that `PickupOnMaster` checks, sending back whatever was not granted.
 * `UpdateOrDestroy` then spreads the remaining contents or removes the object. Contents travel as
 * parallel arrays and arrive through `ApplyContents`.
 */
#include "game/items/BasePickable.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/IslandPickableUIListener.hpp"

namespace {

// The app's active pickables, in activation order.
struct PickableCache {
    // References rather than plain pointers, so an entry whose object is gone reads as empty and
    // `Cache` can skip it.
    std::vector<engine::Ref<BasePickable>> list;
};

std::vector<engine::Ref<BasePickable>>& CacheList() {
    return engine::AppStatic<PickableCache>::Get().list;
}

int32_t QuantitySum(const Torvane::UI::Slots::SlotModel& model) {
    return std::accumulate(model.quantity.begin(), model.quantity.end(), 0);
}

AdditionalRPCs* LocalChannel() {
    Player* player = Player::Instance();
    return player && player->AdditionalRPCs ? player->AdditionalRPCs.get() : nullptr;
}

}  // namespace

// Contents are accepted from the owner alone, while any member may ask for destruction, since the
// player who empties a pickable need not own it. The names must match the strings used in the
// `RPC` calls.
const engine::RpcTableBase& BasePickable::rpcTable() const {
    static const auto table =
        engine::RpcTable<BasePickable>()
            .Add("RPC_UpdateSlotModel", engine::RpcSender::Owner, &BasePickable::RPC_UpdateSlotModel)
            .Add("RPC_DestroyOnOwner", engine::RpcSender::AnyMember, &BasePickable::RPC_DestroyOnOwner);
    return table;
}

// Returns a separate list, so a caller may disable or destroy pickables while walking it.
std::vector<BasePickable*> BasePickable::Cache() {
    std::vector<BasePickable*> live;
    for (const engine::Ref<BasePickable>& pickable : CacheList())
        if (pickable) live.push_back(pickable.get());
    return live;
}

// Numbers the live pickables 0, 1, 2 and so on in activation order. Each also gets a new saved
// quantity through `SetInternalId`, so earlier changes no longer show as changes.
void BasePickable::UpdateIds() {
    int32_t next = 0;
    for (BasePickable* pickable : Cache()) pickable->SetInternalId(next++);
}

std::vector<int32_t> BasePickable::AllInternalIds() {
    std::vector<int32_t> ids;
    for (const BasePickable* pickable : Cache()) ids.push_back(pickable->internalId);
    return ids;
}

// Expects a real id: pickables without a view report -1, so searching for -1 finds the first of
// those.
BasePickable* BasePickable::FindByViewId(int32_t viewId) {
    for (BasePickable* pickable : Cache())
        if (pickable->ViewID() == viewId) return pickable;
    return nullptr;
}

BasePickable* BasePickable::FindByInternalId(int32_t id) {
    for (BasePickable* pickable : Cache())
        if (pickable->internalId == id) return pickable;
    return nullptr;
}

void BasePickable::Awake() {
    FindNetView();
    // Remembered so that `OnNetDestroy` can set the contents up again with the original number of
    // cells.
    if (slotModel) templateCells_ = slotModel->length();
}

void BasePickable::OnNetDestroy() {
    // -1 means no id; the pickup and update paths test for it before addressing a pickable by
    // number.
    internalId = -1;
    savedSlotModelItemsCount = 0;
    if (!slotModel) return;
    slotModel->Init(templateCells_);
    OnUpdateSlotModel();
}

// A pickable that is disabled and enabled again moves to the end of the list, so the next
// `UpdateIds` may give it and others new numbers.
void BasePickable::OnEnable() {
    CacheList().emplace_back(this);
}

void BasePickable::OnDisable() {
    auto& list = CacheList();
    // Drops entries whose object is already gone along with this one.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const engine::Ref<BasePickable>& p) { return !p || p.get() == this; }),
               list.end());
}

bool BasePickable::FindNetView() {
    // Looks the view up only while none is known, so repeated calls are cheap and a view added
    // later is still found.
    if (!netView) netView = GetComponent<engine::NetworkView>();
    return static_cast<bool>(netView);
}

int32_t BasePickable::ViewID() const {
    return netView ? netView->viewId() : -1;
}

void BasePickable::SetInternalId(int32_t id) {
    internalId = id;
    SaveSlotModelQuantity();
}

void BasePickable::SaveSlotModelQuantity() {
    if (slotModel) savedSlotModelItemsCount = QuantitySum(*slotModel);
}

// Only totals are compared: cells of 2 and 3 save 5, so taking one gives 4 and counts as changed,
// while 4 and 1 do not.
bool BasePickable::SavedSlotModelQuantityChanged() const {
    return slotModel && QuantitySum(*slotModel) != savedSlotModelItemsCount;
}

// Returns whether everything was taken. `updateOrDestroy` matters only offline or on the master,
// and `validateOnMaster` only for a guest, who neither updates nor destroys the object here.
bool BasePickable::PickupSlotModel(bool updateOrDestroy, bool validateOnMaster) {
    if (!slotModel) {
        engine::LogError("A pickable without contents cannot be picked up", this);
        return false;
    }
    std::vector<SlotModel_t> taken;
    // Happens before the authority check, so a guest has the items without waiting; the master's
    // answer can take some back later.
    const bool allTaken = slotModel->OnPickup(taken);
    if (!LobbyController::InRoom() || LobbyController::IsMasterClient()) {
        if (updateOrDestroy) UpdateOrDestroy(allTaken);
        return allTaken;
    }
    if (!validateOnMaster || taken.empty()) return allTaken;
    AdditionalRPCs* channel = LocalChannel();
    const PickableWire claim = PickableWire::FromRecords(taken);
    // The view id is preferred, and the internal id serves pickables without a view. A claim needs
    // one of them for the master to find the same object.
    if (netView) {
        if (channel) channel->SendNetBasePickablePickupOnMaster(ViewID(), claim);
    } else if (internalId != -1) {
        if (channel) channel->SendBasePickablePickupOnMaster(internalId, claim);
    } else {
        engine::LogError(gameObject().name() + ".PickupSlotModel not implemented", this);
    }
    return allTaken;
}

// Repeats the guest's pickup on the master's own contents, against the guest's inventory as known
// here, and treats the difference from the claim as items to remove. If 5 were claimed and 3
// granted, the guest is told to remove 2.
void BasePickable::PickupOnMaster(const PickableWire& claim, const engine::RoomPlayer& sender) {
    std::vector<SlotModel_t> inventory;
    Player* guest = TorvanePlayerManager::GetPlayerByActorNumber(sender.actorNumber);
    if (guest && guest->Inventory)
        inventory = guest->Inventory->AllPlayerInventoryModel();
    else
        engine::LogWarning("A pickup claim from a player without an object here; it gets everything back",
                           this);
    std::vector<SlotModel_t> claimed = claim.ToRecords();
    std::vector<SlotModel_t> taken;
    // Without contents nothing is granted, so the whole claim goes back and the object is not
    // destroyed.
    const bool allTaken = slotModel ? slotModel->TryPickup(inventory, taken) : false;
    for (SlotModel_t& record : claimed) {
        const auto match = std::find_if(taken.begin(), taken.end(),
                                        [&](const SlotModel_t& t) { return t.propID == record.propID; });
        if (match != taken.end()) record.quantity -= match->quantity;
    }
    // A fully granted record has reached 0, and one granted more than it claimed is negative;
    // neither leaves anything to remove.
    std::erase_if(claimed, [](const SlotModel_t& record) { return record.quantity < 1; });
    if (!claimed.empty())
        if (AdditionalRPCs* channel = LocalChannel()) channel->SendReceiveItemsForRemove(sender, claimed);
    UpdateOrDestroy(allTaken);
}

// With a view, either the destruction or the new contents go over the network. Without one,
// numbered pickables send their contents even when emptied, and that must come before
// `CallDestroy`, which then removes only the local object.
void BasePickable::UpdateOrDestroy(bool allItemsTaken) {
    if (!netView) {
        if (internalId != -1) UpdateRemoteBasePickable();
        if (allItemsTaken) CallDestroy();
        return;
    }
    if (allItemsTaken)
        CallDestroy();
    else
        UpdateSlotModel();
}

// In a room, an object with a positive view id is destroyed through its owner: directly when it is
// ours, otherwise by a request. If no owner is known, nothing happens. Everything else is
// destroyed locally.
void BasePickable::CallDestroy() {
    if (LobbyController::InRoom() && netView && netView->viewId() > 0) {
        if (netView->IsMine())
            engine::RoomService::Get().Destroy(gameObject());
        else if (const engine::RoomPlayer* owner = netView->owner())
            netView->RPC("RPC_DestroyOnOwner", *owner);
        return;
    }
    engine::Destroy(gameObject());
}

void BasePickable::RPC_DestroyOnOwner() {
    // Ownership is checked again on arrival, because it may have changed since the request was
    // sent.
    if (netView && netView->IsMine()) engine::RoomService::Get().Destroy(gameObject());
}

void BasePickable::UpdateSlotModel() {
    SendContents(nullptr);
}

void BasePickable::UpdateSlotModelForTarget(const engine::RoomPlayer& target) {
    SendContents(&target);
}

// A null target means everyone else in the room. Only the owner sends, matching the sender rule in
// `rpcTable`, and contents without cells are not sent.
void BasePickable::SendContents(const engine::RoomPlayer* target) {
    if (!FindNetView() || !netView->IsMine() || netView->viewId() <= 0 || !slotModel ||
        slotModel->length() < 1)
        return;
    PickableWire contents = PickableWire::FromModel(*slotModel);
    if (target)
        netView->RPC("RPC_UpdateSlotModel", *target, std::move(contents.ids), std::move(contents.conditions),
                     std::move(contents.quantities), std::move(contents.data));
    else
        netView->RPC("RPC_UpdateSlotModel", engine::RpcTarget::Others, std::move(contents.ids),
                     std::move(contents.conditions), std::move(contents.quantities),
                     std::move(contents.data));
}

// For pickables without a view of their own: the local player's channel carries the message, and
// the internal id says which pickable it concerns.
void BasePickable::UpdateRemoteBasePickable() {
    AdditionalRPCs* channel = LocalChannel();
    if (!channel || !slotModel || slotModel->length() < 1) return;
    channel->SendUpdateBasePickable(internalId, PickableWire::FromModel(*slotModel));
}

void BasePickable::ApplyContents(const PickableWire& contents) {
    // Checked before anything is created or changed, so a refused message leaves the pickable as
    // it was.
    if (!contents.IsEven()) {
        engine::LogWarning("Pickable contents whose arrays differ in length; refused", this);
        return;
    }
    if (!slotModel) {
        slotModel = GetComponent<SlotModel>();
        // Contents can reach a pickable that has none yet, so the component is added to hold them.
        if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
    }
    contents.ApplyTo(*slotModel);
    OnUpdateSlotModel();
}

// The parameters must keep the order `SendContents` passes: ids, conditions, quantities, data.
void BasePickable::RPC_UpdateSlotModel(std::vector<int16_t> propID, engine::Bytes propCond,
                                       engine::Bytes quantity, std::vector<std::string> data) {
    ApplyContents(PickableWire{std::move(propID), std::move(propCond), std::move(quantity), std::move(data)});
}

// Without an arms animator both callbacks run at once, `start` before `middle`, so the work they
// carry is still done.
void BasePickable::TakeWithAnimation(Player& player, std::function<void()> start,
                                     std::function<void()> middle) {
    if (player.Interactions) player.Interactions->lastPickup = this;
    if (player.armsAnimator) {
        player.armsAnimator->TakeAnimation(std::move(start), std::move(middle));
        return;
    }
    if (start) start();
    if (middle) middle();
}

void BasePickable::RedrawHotbar() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
}

// Hands the player's current data to the save manager, so its record reflects the pickup; without
// a manager nothing happens.
void BasePickable::RefreshSaveRecord(Player& player) {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdatePlayerSaveData(player.GetSaveData());
}

void BasePickable::PlayPickupSound() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(z_SoundConst::Event::Character_Items_env_pick_item);
}

void BasePickable::ReportIslandPickup(Torvane::ItemType itemType, int32_t count) {
    if (IslandPickableUIListener* counter = IslandPickableUIListener::Instance())
        counter->OnPickup(itemType, count);
}
