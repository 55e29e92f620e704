#pragma once

#include <string>

namespace engine {
class Behaviour;
class NetworkView;
}  // namespace engine

// A network copy that only the room's master may make: one made by another actor is deactivated
// and destroyed with a logged warning naming `what`; true when it was.
bool RefuseCopyNotMadeByMaster(engine::Behaviour& component, const engine::NetworkView* view,
                               const std::string& what);
