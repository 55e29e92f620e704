#pragma once

// The hold-then-fade timing shared by the HUD's fading labels: a show holds the label for a delay
// and raises its opacity; afterwards the opacity falls back to 0.
namespace HudFade {

// The opacity rises by twice the frame time, at most to 1.
void Raise(float& forceVisible, float deltaTime);
// One frame: nothing (false) when both values are 0 or less. In play the hold runs out first, then
// the opacity falls by the frame time; outside play the opacity is 0 at once.
bool Step(float& timerHide, float& forceVisible, float deltaTime, bool inGame);

}  // namespace HudFade
