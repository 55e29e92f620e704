#pragma once

class ui_BlackScreenWindow;
class ui_MessageWindow;

namespace content {

// A panel in the middle of the screen: title, message and an ok button, with a close cross; both
// buttons close it.
void LayOutMessageWindow(ui_MessageWindow& window);
// The whole screen: the dark background, the vignette over it and the cancel button over both.
void LayOutBlackScreenWindow(ui_BlackScreenWindow& window);

}  // namespace content
