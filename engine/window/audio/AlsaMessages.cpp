#include "engine/window/audio/AlsaMessages.hpp"

#include <alsa/asoundlib.h>

namespace engine::window {
namespace {

// May run on SDL's audio thread: it touches nothing of the game's.
void DropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

void QuietAlsaLibraryMessages() {
    snd_lib_error_set_handler(&DropAlsaMessage);
}

}  // namespace engine::window
