#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputMapData.hpp"

namespace engine {

class InputPlayer;
class Preferences;

// Keeps every player's control maps (keyboard, mouse, and per joystick hardware type) and joystick
// assignments in the preference store, under keys that start with "InputMapping/". Stored data is
// checked when read: unknown actions and elements are dropped with a warning.
class BindingStore {
public:
    static constexpr const char* kKeyPrefix = "InputMapping/";

    explicit BindingStore(Preferences& preferences) : preferences_(preferences) {}

    // Writes the entries and saves the preference file.
    void Save();
    // Replaces the players' keyboard and mouse maps with the stored ones, and gives each player the
    // connected joysticks whose hardware was assigned to it.
    void Load();
    std::optional<std::vector<ControllerMapData>> LoadJoystickMaps(const InputPlayer& player,
                                                                   const std::string& hardwareId) const;

private:
    std::optional<std::vector<ControllerMapData>> ReadMaps(const std::string& key, ControllerType type) const;
    void WriteMaps(InputPlayer& player, ControllerType type, int32_t controllerId, const std::string& key);

    std::optional<std::string> Read(const std::string& key) const;

    Preferences& preferences_;
};

}  // namespace engine
