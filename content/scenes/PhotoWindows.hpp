#pragma once

#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

class BaseUIManager;

namespace content {

// Photo mode's window of tool, picture and close buttons along the bottom edge, and the window
// of a photo just taken with its share and close buttons.
void AddPhotoWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);
// Photo mode's switch and the screenshot handler with its off-screen camera and logo; made after
// the game manager so photo mode reads the keys after it.
void AddPhotoMode(BaseUIManager& ui);

}  // namespace content
