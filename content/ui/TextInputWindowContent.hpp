#pragma once

class TextInputWindow;

namespace content {

// The text input window's layout: the title, the input (32 characters until a caller sets its
// limit), the confirm button with its caption and the cancel button.
void AddTextInputWindowLayout(TextInputWindow& window);

}  // namespace content
