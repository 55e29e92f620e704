#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/core/GameState.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/world/rewards/RandomRewards.hpp"

class IslandData;

// A treasure chest of an island or quest scene: a storage whose first unlocked opening rolls its
// loot into the cells and hands out shell pearls and cosmetic items through the treasure window.
// The base kind stays locked; the puzzle, code and key kinds open it.
class IslandChestInteractionObject : public InteractionObject {
public:
    // The first entry of every state message of the chest.
    enum class RPCInteractType : int32_t { OpenChest = 0, OpenLockWindow = 1, UpdateState = 2 };

    engine::Ref<::Chest> Chest;
    bool isLocked = true;
    int32_t countShellPearl = 0;
    std::vector<CustomizationItem> customizationItems;
    engine::Ref<IslandData> islandData;
    bool generatedLoot = false;

    // The storage of the first live island chest with the id, or null.
    static ::Chest* FindChest(int32_t id);

    // Once per chest by the island's set-up, in the island's seeded random state.
    virtual void Init();
    void Interact(Player& instigator, bool forceAction) override;
    // The kind's own opening, on the local user.
    virtual void InteractInner(Player& /*player*/) {}

    // The first opening rolls the loot; every opening shows the treasure window and tells the room.
    void OpenTreasureChest();
    void GenerateReward();
    void PutReward(int32_t count, std::vector<Torvane::Island::ItemRandomReward>& tier);
    void PutRewardBlueprint(int32_t count, const std::vector<Torvane::Island::ItemRandomReward>& tier);
    void PutChristmasTree();
    void PutCustomizationItem(int32_t count, const std::vector<CustomizationItem>& items);
    void PutShellPearl(int32_t count) { countShellPearl = count; }
    void ResetCurrency() { countShellPearl = 0; }
    void AddCompasTarget();
    void RemoveMarkerCompas();

    void RPC_Interact(const engine::ObjectArray& data) override;
    // An opening naming another player than the sender's is dropped with a warning.
    void RPC_Interact(const engine::ObjectArray& data, Player& sender) override;
    // The locked kinds push their lock state and then the storage's contents, once changed.
    void UpdateRemoteInteractionObject() override;

protected:
    // Set by the locked kinds once their state changed in this scene.
    bool dataChanged = false;

    // The `UpdateState` message of the kind; none for the base kind, which has no state to push.
    virtual std::optional<engine::ObjectArray> LockState() const { return std::nullopt; }
    // An `UpdateState` message; the base kind takes none.
    virtual void ReceiveState(const engine::ObjectArray& /*data*/) {}
    // [UpdateState, isLocked], the state of the puzzle and code kinds.
    engine::ObjectArray LockFlagState() const;
    // Takes the sent lock flag; an unlocked chest had its loot rolled where it was opened.
    void ApplyLockFlag(const engine::NetValue& flag);
    // The lock opened here: the button hides, the treasure shows and the room hears the state.
    void Unlock(Player& opener);
    // The lock's window opens in `state`; the state before is kept for its cancel.
    void EnterLockWindowState(Torvane::GameState state);
    // The lock's window cancelled: the kept state returns and the user lets the chest go.
    void LeaveLockWindow(Player* user);

    // The local player's view id, -1 without one.
    static int32_t LocalViewId();
    // Sends the kind and the local player's view id when the local player has a channel.
    void SendOpening(RPCInteractType kind);
    void SendState();

private:
    // The opening of another player with a smaller view id takes the chest from the local player.
    void YieldTo(Player& opener);
    // The cell at the reward index gets the item; the index advances.
    void FillNextCell(Torvane::ItemType itemType, int32_t count);

    int32_t rewardIndex_ = 0;
    Torvane::GameState rememberedState_ = Torvane::GameState::InGame;
};
