/*
 * Reseeds the generator that the whole app shares, so draws made before this Awake are unaffected.
 */
#include "game/utils/random/z_RandomSeed.hpp"

#include <limits>

#include "engine/core/App.hpp"

void z_RandomSeed::Awake() {
    engine::Random& random = engine::SharedRandom();
    if (seed == 0)
        seed = random.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    random.Seed(static_cast<uint32_t>(seed));
}
