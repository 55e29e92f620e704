#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RpcTable.hpp"
#include "game/items/PickableWire.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/WaterPickableType.hpp"

namespace engine {
class NetworkView;
}
class Player;
class WaterFloating;

// Something in the world that can be taken into the inventory: its contents and how they are
// taken. In a room a guest takes at once and claims what it took from the master, which replays
// the take against its copy of that guest's cells and sends back what did not fit.
class BasePickable : public engine::Behaviour,
                     public engine::RpcReceiver,
                     public engine::NetInstantiateListener {
public:
    using SlotModel = Torvane::UI::Slots::SlotModel;
    using SlotModel_t = Torvane::UI::Slots::SlotModel_t;

    engine::Ref<SlotModel> slotModel;  // the contents
    WaterPickableType waterPickableType = WaterPickableType::None;
    engine::Ref<engine::NetworkView> netView;  // found on the object when it is created
    int32_t internalId = -1;                   // the number every peer gives it; -1 until numbered
    int32_t savedSlotModelItemsCount = 0;      // the quantities' sum when it was numbered

    // The active pickables, in the order in which they became active.
    static std::vector<BasePickable*> Cache();
    // Numbers the cached pickables 0, 1, 2 ... in cache order.
    static void UpdateIds();
    // The internal ids of the cached pickables, in cache order.
    static std::vector<int32_t> AllInternalIds();
    // The first cached pickable with that view id, or that internal id; null when none.
    static BasePickable* FindByViewId(int32_t viewId);
    static BasePickable* FindByInternalId(int32_t internalId);

    // The network view's id; -1 without one.
    int32_t ViewID() const;
    virtual void SetInternalId(int32_t id);
    void SaveSlotModelQuantity();
    bool SavedSlotModelQuantityChanged() const;

    virtual bool CanPickup() const { return true; }
    // The player takes it; each kind runs its own pickup.
    virtual void OnPickUp(Player& /*player*/) {}
    // After received contents were applied.
    virtual void OnUpdateSlotModel() {}
    // Removes the pickable: over the network when it has a room view, else locally.
    virtual void CallDestroy();
    // Whether the floating respawn removes it through `CallDestroy` (dropped items, carcasses,
    // transport drops) instead of leaving it where it was sent.
    virtual bool RemovedByFloatingRespawn() const { return false; }

    // Moves the contents into the local player's inventory; true when every cell was taken. A
    // guest claims what it took from the master when `validateOnMaster`.
    bool PickupSlotModel(bool updateOrDestroy, bool validateOnMaster);
    // On the master: replays a guest's claim against the master's copy of the guest's cells and
    // sends back what did not fit.
    void PickupOnMaster(const PickableWire& claim, const engine::RoomPlayer& sender);
    // Spreads the contents left, or removes the pickable when everything was taken.
    void UpdateOrDestroy(bool allItemsTaken);
    // The view's owner sends the contents to every other peer, or to one player.
    void UpdateSlotModel();
    void UpdateSlotModelForTarget(const engine::RoomPlayer& target);
    // Sends the contents of a pickable without a view, keyed by its internal id.
    void UpdateRemoteBasePickable();
    // Replaces the contents with received ones; arrays of uneven lengths are refused.
    void ApplyContents(const PickableWire& contents);

    void RPC_UpdateSlotModel(std::vector<int16_t> propID, engine::Bytes propCond, engine::Bytes quantity,
                             std::vector<std::string> data);
    void RPC_DestroyOnOwner();
    const engine::RpcTableBase& rpcTable() const override;
    // A life over the network ends: the copy waits for its next one unnumbered, with the
    // template's empty cells.
    void OnNetDestroy() override;

protected:
    // Marks this as the player's pickup in progress and runs the take animation: `start` at once,
    // `middle` halfway (both at once without arms).
    void TakeWithAnimation(Player& player, std::function<void()> start, std::function<void()> middle);
    // The take of something floating: with the gesture the interact button goes, the hook lets it go
    // and its cells are taken (experience and the pickup sound when every unit went); then `taken`
    // runs and the hotbar and the taker's record are refreshed.
    void TakeFloating(Player& player, const engine::Ref<WaterFloating>& floating,
                      std::function<void()> taken);
    // After a take: the hotbar redrawn; the local player's save record refreshed.
    static void RedrawHotbar();
    static void RefreshSaveRecord(Player& player);
    static void PlayPickupSound();
    // Tells the island's pickup counter, when there is one.
    static void ReportIslandPickup(Torvane::ItemType itemType, int32_t count);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool FindNetView();
    int32_t templateCells_ = 0;  // the cell count the template gave
    void SendContents(const engine::RoomPlayer* target);
};
