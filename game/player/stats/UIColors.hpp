#pragma once

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"

// The interface colour set of the slot views and recipe panels.
class UIColors : public engine::Object {
public:
    UIColors() : engine::Object("UIColors") {}

    engine::Color intectableCellColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color noneIntectableCellColor{0.0f, 0.0f, 0.0f, 0.5f};
    // Item condition, good to bad; authored in content.
    engine::Color goodHealthItem;
    engine::Color normalHealthItem;
    engine::Color badHealthItem;
    engine::Color accessColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color unaccessColor{1.0f, 0.0f, 0.0f, 1.0f};
};
