#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Renderer;
}

// The renderers of a built piece that the repainter recolours.
class BuildRepainter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> Renderers;
};
