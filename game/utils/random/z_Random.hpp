#pragma once

#include "engine/math/Quaternion.hpp"

// Random helpers over the app's shared generator.
namespace z_Random {

// A rotation about the vertical axis by an angle drawn from 0 to 360 degrees.
engine::Quaternion RotationY();

}  // namespace z_Random
