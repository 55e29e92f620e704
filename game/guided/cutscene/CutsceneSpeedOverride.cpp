/*
 * Sets the root playable's speed again on every Update, while the director's graph is valid.
 */
#include "game/guided/cutscene/CutsceneSpeedOverride.hpp"

void CutsceneSpeedOverride::Update() {
    currentSpeed = useCurve ? curve.Evaluate(static_cast<float>(currentTime())) : speed;
    if (playableDirector && playableDirector->isGraphValid())
        playableDirector->SetRootPlayableSpeed(currentSpeed);
}
