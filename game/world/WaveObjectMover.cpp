#include "game/world/WaveObjectMover.hpp"

#include "engine/core/Transform.hpp"

void WaveObjectMover::InitWave() {
    restPosition = transform().position();
    restRotation = transform().rotation();
    SetEnabled(true);
}
