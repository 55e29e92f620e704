#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/Bounds.hpp"

enum class z_GizmosType : int32_t {
    Cube = 1,
    CubeWire = 2,
    Sphere = 3,
    SphereWire = 4,
    Circle = 5,
    CircleWire = 6,
    Plane = 7,
    PlaneWire = 8
};

// How the editor draws a marker at this object.
class z_Gizmos : public engine::Behaviour {
public:
    bool enable = true;
    bool onlySelected = true;
    bool drawIfSelectedChild = true;
    engine::Color color{0.0f, 1.0f, 0.0f, 1.0f};
    z_GizmosType type = z_GizmosType::Cube;
    engine::Vector3 size{0.1f};
    engine::Vector3 offset{0.0f};

    // Wire boxes in the editor's scene view; a running game has none.
    static void DrawWireCube(const engine::Vector3&, const engine::Quaternion&, const engine::Vector3&,
                             const engine::Color&) {}
    static void DrawWireCube(const engine::Bounds&, const engine::Color&) {}
};

// A marker drawn as a path through the children.
class z_GizmosPath : public z_Gizmos {
public:
    engine::Color lineColor{0.0f, 0.0f, 1.0f, 1.0f};
    bool looped = false;
};
