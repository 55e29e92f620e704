#pragma once

#include <string>
#include <vector>

namespace content {

// Every template the game makes over the network, registered on the room's object pool. Animals
// are registered at run time by the islands that spawn them.
std::vector<std::string> NetTemplateNames();

}  // namespace content
