#pragma once

#include <cstdint>

namespace engine {

// The one rounding rule of the engine: to the nearest integer, halves to the even neighbour.
double RoundToEven(double value);

// Integer results saturate at the int32_t limits; NaN gives 0.
int32_t RoundToInt(float value);
int32_t FloorToInt(float value);
int32_t CeilToInt(float value);

}  // namespace engine
