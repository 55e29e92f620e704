#pragma once

#include "engine/core/Component.hpp"

namespace Torvane {

// Marks a point the cheat panel's teleport visits.
class Teleport : public engine::Behaviour {};

}  // namespace Torvane
