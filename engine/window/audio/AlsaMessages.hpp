#pragma once

namespace engine::window {

// Keeps the ALSA library's own messages (printed to stderr when a machine has no sound card) off the
// terminal; SDL reports a device that fails to open, and the game logs that as one warning.
void QuietAlsaLibraryMessages();

}  // namespace engine::window
