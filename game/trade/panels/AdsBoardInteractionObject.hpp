#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

class TraderOnDovo;

namespace Torvane::Interaction {

// The trader's board: aiming at it shows his current likes and dislikes; no press is needed.
class AdsBoardInteractionObject : public InteractionObject {
public:
    engine::Ref<::TraderOnDovo> TraderOnDovo;

    void Interact(Player& instigator, bool forceAction) override;
};

}  // namespace Torvane::Interaction
