#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

class TraderOnDovo;

namespace Torvane::Interaction {

// The trader's bin: a press opens the window in which the local player sells items to the trader.
class TradeTrasherInteractionObject : public InteractionObject {
public:
    engine::Ref<::TraderOnDovo> TraderOnDovo;

    void Interact(Player& instigator, bool forceAction) override;

private:
    // The start of the place gesture: the trader becomes the player's partner and the bin opens.
    void OpenBin(Player& instigator);
};

}  // namespace Torvane::Interaction
