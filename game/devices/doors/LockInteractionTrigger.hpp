#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

namespace Torvane::Building {
class LockBaseBuilding;
}

// The code lock's own use, for the local player only: a locked lock opens with its code and
// forgets it; an open lock locks with the code entered.
class LockInteractionTrigger : public InteractionObject {
public:
    static constexpr int32_t kCodeLength = 4;

    engine::Ref<Torvane::Building::LockBaseBuilding> _locker;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void AskCode(Player& user);
};
