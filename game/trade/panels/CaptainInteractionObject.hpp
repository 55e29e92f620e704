#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

class NPC;
class TraderOnDovo;

namespace Torvane::Interaction {

// The trader's captain: a press starts the captain's conversation for the local player.
class CaptainInteractionObject : public InteractionObject {
public:
    engine::Ref<::TraderOnDovo> TraderOnDovo;
    engine::Ref<NPC> captain;

    void Interact(Player& instigator, bool forceAction) override;
    // The same conversation for the local player, without a press.
    void startDialogEditor();

private:
    void StartDialog(Player& instigator);
};

}  // namespace Torvane::Interaction
