/*
 * Copies the build information to the label, or logs an error and leaves the label unchanged.
 */
#include "game/utils/debug/z_BuildInfoLabel.hpp"

#include "engine/core/Log.hpp"
#include "game/utils/debug/z_BuildInfo.hpp"

void z_BuildInfoLabel::Reset() {
    const z_BuildInfo* info = z_BuildInfo::Instance();
    if (!info || !label) {
        engine::LogError("z_BuildInfoLabel: no build information or no label", this);
        return;
    }
    // The flag is read here only, so changing it shows after the next Reset.
    label->SetText(shortString ? info->ToShortString() : info->ToString());
}
