#include "game/world/WaveObjectMover.hpp"

#include "engine/core/Transform.hpp"
#include "game/core/settings/SettingsGameManager.hpp"

void WaveObjectMover::InitWave() {
    restPosition = transform().position();
    restRotation = transform().rotation();
    SetEnabled(true);
}

void WaveObjectMover::RestoreSwayStatus() {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    swayEnabled = settings && settings->model().swayDovoEnable;
}
