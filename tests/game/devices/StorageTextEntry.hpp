#pragma once

#include "game/ui/windows/TextInputWindow.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {

// The peer's interface gets the shared text entry of the game's layout.
TextInputWindow& TextEntryOn(Peer& peer);

}  // namespace devices_test
