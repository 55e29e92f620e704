#pragma once

class UnlockCodeChestWindow;

namespace content {

// The code keypad's layout: the entry line, the two lamps, the digit buttons on a phone grid (the
// button at index d enters d) and the close button.
void AddCodeKeypadLayout(UnlockCodeChestWindow& window);

}  // namespace content
