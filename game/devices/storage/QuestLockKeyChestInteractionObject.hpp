#pragma once

#include "game/devices/storage/IslandChestInteractionObject.hpp"
#include "game/items/ItemType.hpp"

// An island chest that opens for a player carrying its key item, which the opening takes; without
// a key item set it opens like an unlocked chest.
class QuestLockKeyChestInteractionObject : public IslandChestInteractionObject {
public:
    static constexpr float kCloseWaitSeconds = 1.0f;

    Torvane::ItemType needItemPlayerInventory = Torvane::ItemType::None;

    void InteractInner(Player& player) override;
    bool CanInteractChest(Player& player) const;
    // The chest closes for the player a second later.
    void CloseWithWait(Player& player);

protected:
    std::optional<engine::ObjectArray> LockState() const override;
    void ReceiveState(const engine::ObjectArray& data) override;

private:
    // One key less, searched from the last inventory cell backwards.
    void TakeKey(Player& player);
};
