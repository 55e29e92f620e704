/*
 * Stores the chosen display index in the preferences, raising negative values to 0 on both write
 * and read: a stored -1 reads as 0.
 */
#include "engine/render/MonitorPreference.hpp"

#include <algorithm>

#include "engine/storage/Preferences.hpp"

namespace engine {

int32_t PreferredMonitor() {
    return std::max(CurrentPreferences().GetInt(kPreferredMonitorKey, 0), 0);
}

void SetPreferredMonitor(int32_t index) {
    Preferences& preferences = CurrentPreferences();
    preferences.SetInt(kPreferredMonitorKey, std::max(index, 0));
    preferences.Save();
}

}  // namespace engine
