#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/RecordFields.hpp"

// A cable between two zip-line posts, by their piece ids; the live cable is not saved.
struct ZipLineConnection {
    int32_t from = 0;
    int32_t to = 0;
    engine::Ref<engine::SceneObject> cable;
};
DRIFTWOOD_FIELDS(ZipLineConnection, from, to)
