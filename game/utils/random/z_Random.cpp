/*
 * Draws from the shared generator, so each call advances its sequence for others.
 */
#include "game/utils/random/z_Random.hpp"

#include "engine/core/App.hpp"

namespace z_Random {

engine::Quaternion RotationY() {
    return engine::Euler(engine::Vector3(0.0f, engine::SharedRandom().Range(0.0f, 360.0f), 0.0f));
}

}  // namespace z_Random
