#pragma once

#include <string>
#include <string_view>

#include "game/devices/SupplyPowerSaveData.hpp"

namespace BatteryData {

// A battery cell's data text; empty or unreadable text is a battery of 0 and 0.
SupplyPowerSaveData Read(std::string_view data);
std::string Write(const SupplyPowerSaveData& battery);

}  // namespace BatteryData
