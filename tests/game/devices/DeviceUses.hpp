#pragma once

#include <string>

#include "engine/math/Vector.hpp"
#include "game/devices/InteractionObject.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {

// The peer's player uses the object holding the item, as its dispatcher does on a press; with
// `replay` the other peers get the use with the hand cell from before it.
void UseHolding(Peer& peer, InteractionObject& use, ItemType held, bool replay);
// The same with `data` as the held item's data text.
void UseHoldingData(Peer& peer, InteractionObject& use, ItemType held, const std::string& data, bool replay);
// The current app's weather: uncovered-rain level rain, or dry.
void SetRain(bool raining);
// A solid raft body (the raft layer) at the place, as a roof over a device.
void PutRoof(const engine::Vector3& at);

}  // namespace devices_test
