#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/items/InputItem.hpp"
#include "game/world/quests/ResourcesRestore.hpp"

// A broken object of a quest scene that players restore by bringing it resources from their hands'
// items; once every row is full its blocking colliders drop. Its rows travel as two arrays, the
// counts and the item types in row order.
class QuestResourceInteractionObject : public InteractionObject {
public:
    std::vector<Torvane::InputItem> InputItems;
    std::vector<engine::Ref<engine::Collider>> blockColliders;
    bool isCompleteTask = false;
    std::vector<ResourcesRestore> resourcesRestores;
    bool dataChanged = false;

    using InteractionObject::CanInteract;
    // A row of the item still needs units.
    bool CanInteract(Torvane::ItemType item) const;
    // What the first row of the item still needs, 0 without one.
    int32_t GetCountNeed(Torvane::ItemType item) const;
    bool IsCompleteTask() const;

    void Interact(Player& instigator, bool forceAction) override;
    // The first row of the item takes up to `count` more; a local sender tells the room.
    void SendToResourceObject(Player& player, Torvane::ItemType item, int32_t count);
    // Exactly [counts, item types] of one length; anything else is dropped with a warning.
    void RPC_Interact(const engine::ObjectArray& data) override;
    void UpdateRemoteInteractionObject() override;

protected:
    void Awake() override;

private:
    void HandOver(Player& player, Torvane::ItemType item);
    void SendRows(Player& sender);
    void RefreshPanel() const;
    // Every row full: complete, and the way is free.
    void CheckComplete();
};
