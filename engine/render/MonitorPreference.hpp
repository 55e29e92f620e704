#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The display the window opens on at the next start, kept in the installation's preferences.
inline constexpr std::string_view kPreferredMonitorKey = "SelectedMonitor";

// 0 when none was chosen.
int32_t PreferredMonitor();
// Written to the preferences file at once.
void SetPreferredMonitor(int32_t index);

}  // namespace engine
