#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/storage/Chest.hpp"

namespace Torvane::Building {
class LockBaseBuilding;
}

// The use point of a storage piece. A use takes the storage for the user; the local user opens it:
// the storage becomes the player's opened chest and takes its snapshot (so closing it sends only
// the cells that changed), a plain chest with a locked code lock asks for the code first, and the
// chest window shows it. Of two players opening at once the one with the smaller view id keeps it.
class ChestInteractionObject : public InteractionObject {
public:
    static constexpr int32_t kCodeLength = 4;

    engine::Ref<::Chest> Chest;

    void Interact(Player& instigator, bool forceAction) override;
    bool CanInteract(float distanceHit, Player& player) const override;
    using InteractionObject::RPC_Interact;
    // Another peer's player opened the storage: [its view id], only from that player's channel.
    void RPC_Interact(const engine::ObjectArray& data, Player& sender) override;
    void OpenChest(Player& player);
    // The lock on the storage's plain chest piece, none for other kinds or without one.
    static Torvane::Building::LockBaseBuilding* GetLocker(::Chest& storage);

private:
    // The storage was recorded as opened: a locked lock asks its code, else it opens.
    void Open(Player& user);
    void AskCode(Player& user, const Torvane::Building::LockBaseBuilding& lock);
};
