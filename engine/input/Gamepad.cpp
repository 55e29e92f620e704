/*
 * Keeps a record per connection and announces arrivals and departures; a disconnected pad is only
 * marked, so its id still finds it, and a second disconnect raises nothing.
 */
#include "engine/input/Gamepad.hpp"

#include <algorithm>

namespace engine {

int32_t Gamepads::Connect(std::string name, std::string hardwareTypeGuid) {
    Gamepad& pad = pads_.emplace_back();
    pad.id = ++lastId_;
    pad.name = std::move(name);
    pad.hardwareTypeGuid = std::move(hardwareTypeGuid);
    // Handlers get a copy because one that connects another pad could make the vector grow and
    // move its elements, leaving a reference dangling.
    const Gamepad copy = pad;
    connected_.Raise(copy);
    return copy.id;
}

void Gamepads::Disconnect(int32_t id) {
    Gamepad* pad = Find(id);
    if (!pad || !pad->connected) return;
    pad->connected = false;
    const Gamepad copy = *pad;
    disconnected_.Raise(copy);
}

Gamepad* Gamepads::Find(int32_t id) {
    const auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Gamepad& p) { return p.id == id; });
    return it == pads_.end() ? nullptr : &*it;
}

const Gamepad* Gamepads::Find(int32_t id) const {
    return const_cast<Gamepads*>(this)->Find(id);
}

std::vector<const Gamepad*> Gamepads::Connected() const {
    std::vector<const Gamepad*> found;
    for (const Gamepad& pad : pads_)
        if (pad.connected) found.push_back(&pad);
    return found;
}

}  // namespace engine
