#pragma once

#include <string_view>

namespace engine::window {

// Whether a link may go to the system browser: http or https with a host, no spaces or control
// characters, so nothing but a web page can be opened through it.
bool IsWebLink(std::string_view url);

// Hands a web link to the system browser; anything else is refused with a logged warning.
void OpenWebLink(std::string_view url);

}  // namespace engine::window
