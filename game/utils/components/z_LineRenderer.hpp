#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

// The data of a line, with an event for code that changes it; it draws nothing itself.
class z_LineRenderer : public engine::Behaviour {
public:
    void NotifyOnChanged() { onChanged.Raise(); }

    engine::Color color{0.0f, 1.0f, 0.0f, 1.0f};
    std::vector<engine::Vector3> points;
    engine::Event<> onChanged;
};
