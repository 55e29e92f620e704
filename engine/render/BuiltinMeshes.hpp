#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.hpp"

namespace engine {

// Shapes every object can be given before real models exist, centred on the origin: a 1-unit box,
// a 10 × 10 plane facing up, a 1 × 1 quad facing -Z, a cylinder and a capsule 2 units tall with
// radius 0.5, a sphere of radius 0.5, and a cone 1 unit tall with base radius 0.5, pointing up.
enum class PrimitiveMesh { Box, Plane, Quad, Cylinder, Sphere, Capsule, Cone };

// The current app's one shared copy of the shape, so objects that use it draw together.
std::shared_ptr<Mesh> BuiltinMesh(PrimitiveMesh shape);

// A flat square of `cells` × `cells` cells (kept within 1..256) and `size` units a side, facing up,
// with texture coordinates over the whole square.
std::shared_ptr<Mesh> MakeWaterPlaneMesh(float size, int32_t cells);

}  // namespace engine
