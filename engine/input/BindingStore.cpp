/*
 * Saves players' controller maps and joystick assignments to preferences and reads them back. Save
 * writes separate records for keyboard, mouse, joysticks and assignments, then flushes once. Load
 * applies keyboard and mouse maps and assigns joysticks, while joystick maps are read through
 * LoadJoystickMaps. ReadMaps checks stored maps against the manager's current actions, so those
 * must exist before loading.
 */
#include "engine/input/BindingStore.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/ControllerElements.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Preferences.hpp"

namespace engine {
namespace {

std::string PlayerKey(const InputPlayer& player, std::string_view part) {
    std::string key = BindingStore::kKeyPrefix;
    key.append("Player").append(std::to_string(player.id())).append("/").append(part);
    return key;
}

// Keyed by hardwareId, not by controller id, so the maps are found for the same hardware under
// another id.
std::string JoystickKey(const InputPlayer& player, const std::string& hardwareId) {
    return PlayerKey(player, "Joystick/").append(hardwareId);
}

}  // namespace

void BindingStore::WriteMaps(InputPlayer& player, ControllerType type, int32_t controllerId,
                             const std::string& key) {
    // With no maps an empty list is still written, so the key exists and an older record does not
    // linger.
    std::vector<ControllerMapData> maps;
    for (const ControllerMap* map : player.maps(type, controllerId)) maps.push_back(map->data());
    preferences_.SetString(key, SerializeRecord(maps));
}

void BindingStore::Save() {
    InputManager& manager = InputManager::Current();
    for (const auto& player : manager.players()) {
        WriteMaps(*player, ControllerType::Keyboard, 0, PlayerKey(*player, "Keyboard"));
        WriteMaps(*player, ControllerType::Mouse, 0, PlayerKey(*player, "Mouse"));
        std::vector<std::string> assigned;
        for (int32_t id : player->joysticks()) {
            const auto joystick = manager.FindController(ControllerType::Joystick, id);
            // A joystick not found keeps its earlier map record but drops out of the assignments
            // written below.
            if (!joystick) continue;
            WriteMaps(*player, ControllerType::Joystick, id, JoystickKey(*player, joystick->hardwareId));
            assigned.push_back(joystick->hardwareId);
        }
        preferences_.SetString(PlayerKey(*player, "Assignments"), SerializeRecord(assigned));
    }
    std::string error;
    if (!preferences_.Save(&error)) LogError("Input bindings could not be saved: " + error);
}

std::optional<std::string> BindingStore::Read(const std::string& key) const {
    // Tells a missing key from a stored empty text.
    if (!preferences_.HasKey(key)) return std::nullopt;
    return preferences_.GetString(key);
}

std::optional<std::vector<ControllerMapData>> BindingStore::ReadMaps(const std::string& key,
                                                                     ControllerType type) const {
    const std::optional<std::string> text = Read(key);
    if (!text) return std::nullopt;
    std::vector<ControllerMapData> maps;
    std::string error;
    // Error text after a successful parse also counts as damage, and the whole record is then
    // ignored.
    if (!DeserializeRecord(*text, maps, &error) || !error.empty()) {
        LogWarning("Stored input bindings under " + key + " are damaged and ignored: " + error);
        return std::nullopt;
    }
    const InputManager& manager = InputManager::Current();
    std::erase_if(maps, [type](const ControllerMapData& m) { return m.controllerType != type; });
    for (ControllerMapData& map : maps) {
        const size_t before = map.bindings.size();
        // A binding stays only if its action and element exist and the element still has the
        // stored type. Of 5 bindings with one naming an unknown action, 4 remain; the stored
        // record itself is not changed here.
        std::erase_if(map.bindings, [&](const ActionElementMap& b) {
            const auto element = FindElement(type, b.elementIdentifierId);
            return !manager.FindAction(b.actionId) || !element || element->type != b.elementType;
        });
        if (map.bindings.size() != before)
            LogWarning("Stored input bindings under " + key +
                       " name unknown actions or elements; those are dropped");
    }
    return maps;
}

std::optional<std::vector<ControllerMapData>> BindingStore::LoadJoystickMaps(
    const InputPlayer& player, const std::string& hardwareId) const {
    return ReadMaps(JoystickKey(player, hardwareId), ControllerType::Joystick);
}

void BindingStore::Load() {
    InputManager& manager = InputManager::Current();
    for (const auto& player : manager.players()) {
        // Without a usable record the player's current maps stay.
        if (auto maps = ReadMaps(PlayerKey(*player, "Keyboard"), ControllerType::Keyboard))
            player->ReplaceMaps(ControllerType::Keyboard, 0, std::move(*maps));
        if (auto maps = ReadMaps(PlayerKey(*player, "Mouse"), ControllerType::Mouse))
            player->ReplaceMaps(ControllerType::Mouse, 0, std::move(*maps));
        const std::optional<std::string> text = Read(PlayerKey(*player, "Assignments"));
        std::vector<std::string> assigned;
        // Assignments are the last step for a player, so moving on to the next skips nothing else.
        if (!text || !DeserializeRecord(*text, assigned)) continue;
        // Joysticks that already have an owner are left alone, so when two players list the same
        // hardware, the earlier one in players() has first pick.
        for (const Controller& joystick : manager.joysticks())
            if (joystick.connected && !manager.JoystickOwner(joystick.id) &&
                std::find(assigned.begin(), assigned.end(), joystick.hardwareId) != assigned.end())
                manager.AssignJoystick(*player, joystick.id);
    }
}

}  // namespace engine
