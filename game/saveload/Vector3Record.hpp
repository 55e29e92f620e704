#pragma once

#include "engine/math/Vector.hpp"
#include "engine/serial/RecordFields.hpp"

// A vector in a save record: the members "x", "y" and "z"; further members in a file are ignored.
struct Vector3Record {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static Vector3Record From(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
    engine::Vector3 ToVector() const { return {x, y, z}; }
    bool operator==(const Vector3Record&) const = default;
};
DRIFTWOOD_FIELDS(Vector3Record, x, y, z)
