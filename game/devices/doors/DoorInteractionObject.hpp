#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/items/ItemType.hpp"

// A hinged door turning between two angles in one second on each use. It may demand a key item
// once: the key is taken from the user's inventory and the demand is gone on every peer.
class DoorInteractionObject : public InteractionObject {
public:
    static constexpr float kTurnSeconds = 1.0f;

    bool closed = true;
    Torvane::ItemType needItemPlayerInventory = Torvane::ItemType::None;
    engine::Ref<engine::Transform> doorTransform;
    float closeYRot = 105.0f;
    float openYRot = 0.0f;
    // Raised with true when the door is made, with false on every change.
    engine::Event<bool> changeState;
    bool dataChanged = false;

    // The turning part at the angle of the state at once.
    void UpdateRotateDoor();
    bool CanInteractDoor(Player& instigator) const;

    void Interact(Player& instigator, bool forceAction) override;
    // Payload [key demand as an item type]; anything else is dropped with a warning.
    void RPC_Interact(const engine::ObjectArray& data) override;
    void UpdateRemoteInteractionObject() override;

protected:
    void Awake() override { UpdateRotateDoor(); }

private:
    // Takes one key, searched from the last inventory cell to the first.
    void ConsumeKey(Player& instigator);
    void SendKeyDemand(Player& sender);
    float YawOf(bool isClosed) const { return isClosed ? closeYRot : openYRot; }
};
