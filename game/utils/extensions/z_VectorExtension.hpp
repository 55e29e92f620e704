#pragma once

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class Transform;
}

// Operations on vectors; the vector comes first.
namespace z_VectorExtension {

float Max(const engine::Vector2& v);
float Max(const engine::Vector3& v);
engine::Vector3 SetY(const engine::Vector3& v, float y);
// Between x and y, both included, from the engine's shared generator.
float Random(const engine::Vector2& range);
// Per component: above 180 wraps once to below, then clamps to [min, max].
engine::Vector3 ClampAngles(const engine::Vector3& value, const engine::Vector3& min,
                            const engine::Vector3& max);
engine::Vector3 ScaleCopy(const engine::Vector3& a, const engine::Vector3& b);
// Forward along the direction with up as close to the world's up as possible; the identity for a
// direction shorter than about 1e-5.
engine::Quaternion DirToRotation(const engine::Vector3& direction);
float DistanceTo(const engine::Vector3& a, const engine::Vector3& b);
float DistanceTo(const engine::Transform& a, const engine::Transform& b);
// Whether the vector points mostly up or mostly down.
bool IsVerticalNormal(const engine::Vector3& v, float tolerance = 0.5f);
// No component differs by more than `precision`.
bool AlmostEqual(const engine::Vector3& a, const engine::Vector3& b, float precision);

}  // namespace z_VectorExtension
