/*
 * Declares one-byte option enumerations, each built by passing an X-macro list of names and
 * numbers to DRIFTWOOD_ENUM.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// The enumerations of the settings record; one byte each, saved as their numbers.

#define SHADOWS_TYPES(X) \
    X(Disabled, 0)       \
    X(HardOnly, 1)       \
    X(Soft, 2)
// Since the number is what gets saved, a stored 2 means Soft; renumbering an entry would change
// the meaning of existing records. Zero has no shared meaning between the lists: it is Disabled
// here but All for particles, so a number makes sense only with its own type.
DRIFTWOOD_ENUM(ShadowsType, uint8_t, SHADOWS_TYPES)

#define ANIMATION_SPEED_UI_TYPES(X) \
    X(Normal, 0)                    \
    X(Fast, 1)                      \
    X(Off, 2)
DRIFTWOOD_ENUM(AnimationSpeedUIType, uint8_t, ANIMATION_SPEED_UI_TYPES)

#define PARTICLES_TYPES(X) \
    X(All, 0)              \
    X(Small, 1)            \
    X(Off, 2)
DRIFTWOOD_ENUM(ParticlesType, uint8_t, PARTICLES_TYPES)

#define RENDER_DISTANCE_TYPES(X) \
    X(Maximum, 0)                \
    X(Far, 1)                    \
    X(Middle, 2)                 \
    X(Near, 3)                   \
    X(Nearest, 4)
DRIFTWOOD_ENUM(RenderDistanceType, uint8_t, RENDER_DISTANCE_TYPES)

#define MODEL_QUALITY_TYPES(X) \
    X(High, 0)                 \
    X(Medium, 1)               \
    X(Low, 2)
DRIFTWOOD_ENUM(ModelQualityType, uint8_t, MODEL_QUALITY_TYPES)

#define LOD_BIAS_TYPES(X) \
    X(Far, 0)             \
    X(Normal, 1)          \
    X(Near, 2)
DRIFTWOOD_ENUM(LodBiasType, uint8_t, LOD_BIAS_TYPES)

#define TEXTURE_QUALITY_TYPES(X) \
    X(High, 0)                   \
    X(Medium, 1)                 \
    X(Low, 2)
DRIFTWOOD_ENUM(TextureQualityType, uint8_t, TEXTURE_QUALITY_TYPES)
