/*
 * Reads the event system's drag threshold once on waking and writes back the scaled value.
 */
#include "game/utils/components/DragThreshold.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/EventSystem.hpp"

int DragThreshold::Scaled(int threshold, float dpi) {
    // At 320 dpi a threshold of 4 becomes 8, while 6 gives 12 and is capped at 10.
    const int scaled = static_cast<int>(dpi * static_cast<float>(threshold) / 160.0f);
    return std::min(std::max(threshold, scaled), 10);
}

void DragThreshold::Awake() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) {
        engine::LogError("DragThreshold: there is no current event system", this);
        return;
    }
    events->SetPixelDragThreshold(Scaled(events->pixelDragThreshold(), engine::Screen::dpi()));
}
