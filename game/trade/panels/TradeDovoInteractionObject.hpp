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
    // Its aim area catches the aim only while the transport moves, so a moored raft's area does not
    // stand between players and their own devices.
    void Update() override;

private:
    void Wave(Player& instigator, const engine::Vector3& position);
};

}  // namespace Torvane::Interaction
