/*
 * Writes the limit straight to the engine-wide quality settings after a range check.
 */
#include "game/guided/devtools/settingsTestExmaple.hpp"

#include "engine/render/QualitySettings.hpp"

void settingsTestExmaple::SetQualitySettings(int32_t value) {
    if (value < 0 || value > 2) return;
    engine::QualitySettings::current().globalTextureMipmapLimit = value;
}
