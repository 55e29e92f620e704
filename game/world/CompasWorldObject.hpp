/*
 * Pairs a transform with a marker kind for the compass.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

// Each entry gives a name and its explicit number, so reordering the list does not change the
// values. The macro is undefined after use and does not leak to includers.
#define COMPAS_MARKER_TYPES(X) \
    X(None, 0)                 \
    X(Kayk, 1)                 \
    X(Letter, 2)               \
    X(Key, 3)                  \
    X(IslandReward, 4)         \
    X(Finish, 5)
DRIFTWOOD_ENUM(CompasMarkerType, int32_t, COMPAS_MARKER_TYPES)
#undef COMPAS_MARKER_TYPES

// A world object the compass shows.
class CompasWorldObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> followTransform;
    CompasMarkerType markerType = CompasMarkerType::None;
};
