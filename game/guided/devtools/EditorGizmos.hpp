#pragma once

#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

// What an editor-view tool would draw over the scene: there is no editor here, so the shapes are
// computed and nothing draws them.
struct EditorGizmos {
    struct Line {
        engine::Vector3 from{0.0f};
        engine::Vector3 to{0.0f};
        engine::Color color;
    };
    struct Sphere {
        engine::Vector3 center{0.0f};
        float radius = 0.0f;
        engine::Color color;
        bool wire = false;
    };
    struct WireBox {
        engine::Vector3 center{0.0f};
        engine::Vector3 size{0.0f};
        engine::Color color;
    };

    std::vector<Line> lines;
    std::vector<Sphere> spheres;
    std::vector<WireBox> boxes;
};
