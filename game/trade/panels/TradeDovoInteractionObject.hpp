#pragma once

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/devices/InteractionObject.hpp"

class BaseTransport;

namespace Torvane::Interaction {

// The wave point of a passing transport: a player in its sight waves it alongside.
class TradeDovoInteractionObject : public InteractionObject {
public:
    engine::Ref<BaseTransport> TradeDovo;  // the nearest transport above the object

    void Interact(Player& instigator, bool forceAction) override;
    // The action button was released this frame, not over the interface.
    static bool IsClickWelcome();

protected:
    void Awake() override;

private:
    void Wave(Player& instigator, const engine::Vector3& position);
};

}  // namespace Torvane::Interaction
