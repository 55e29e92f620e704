/*
 * Reads the engine clock that deadlines are set from and compared with.
 */
#include "game/utils/time/z_Timeout.hpp"

#include "engine/core/App.hpp"

float z_Timeout::now() {
    return engine::CurrentTime().time();
}
