#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

class AICharacter;

// The use point of a dead land animal: with an axe in hand a player cuts its loot out; when the
// loot is used up the body sinks and disappears.
class DeadAnimalInteractionObject : public InteractionObject {
public:
    engine::Ref<AICharacter> Character;

    // Within reach of a dead animal; an axe in hand does not block it.
    bool CanInteract(float distanceHit, Player& player) const override;
    void Interact(Player& instigator, bool forceAction) override;
    // The five loot arrays of another peer's cut.
    void RPC_Interact(const engine::ObjectArray& data) override;

protected:
    void Awake() override;

private:
    bool LootEmpty() const;
    void TakeLoot(Player& player);
    // The loot cells to the other peers.
    void UpdateLoot(Player& sender);
    // The body sinks 3 units over 10 s and is then switched off.
    void DespawnBody();

    bool despawning_ = false;
};
