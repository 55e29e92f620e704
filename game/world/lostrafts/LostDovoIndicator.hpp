#pragma once

namespace engine {
class Transform;
}

namespace Torvane::LostRafts {

// The HUD's lost-raft indicator, when the interface has one: shown pointing at the raft, or hidden.
void ShowLostDovoIndicator(engine::Transform& raft);
void HideLostDovoIndicator();
// Whether it is shown pointing at the raft; false without an indicator.
bool IsLostDovoIndicatorOn(const engine::Transform& raft);

}  // namespace Torvane::LostRafts
