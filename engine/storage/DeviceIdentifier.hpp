#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device's identifier kept in the device folder of the data folder: 32 hexadecimal digits,
// made at random the first time (and again when the kept one is damaged). An identifier that
// cannot be kept is still used for this run, with a warning.
std::string LoadOrCreateDeviceIdentifier(std::string_view persistentDataPath);

}  // namespace engine
