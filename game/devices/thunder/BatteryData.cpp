/*
 * Converts a battery's charges to and from record text.
 */
#include "game/devices/thunder/BatteryData.hpp"

#include "engine/serial/Record.hpp"

namespace BatteryData {

SupplyPowerSaveData Read(std::string_view data) {
    SupplyPowerSaveData battery;
    // Returns a fresh value, since a failed read may have filled part of `battery`.
    if (data.empty() || !engine::DeserializeRecord(data, battery)) return {};
    return battery;
}

std::string Write(const SupplyPowerSaveData& battery) {
    return engine::SerializeRecord(battery);
}

}  // namespace BatteryData
