/*
 * Declares the camera views with fixed numbers through one macro list.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

#define CAMERA_VIEW_TYPES(X) X(None, 0) X(FPS, 1) X(TPS, 2) X(Dialog, 3) X(FreeLook, 4)
DRIFTWOOD_ENUM(CameraViewType, int32_t, CAMERA_VIEW_TYPES)
#undef CAMERA_VIEW_TYPES
