#pragma once

namespace content {

// The new survival game's intro over the world view's camera: the cabin seen through the player's eyes, its
// quick-time events begun by the timeline's signals and held by its time-machine clips, the skip bar and the
// controls. A run without a screen has nobody to act, so its quick-time events play themselves.
void AddCutscene();

}  // namespace content
