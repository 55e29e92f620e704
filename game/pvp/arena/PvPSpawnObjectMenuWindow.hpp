#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/pvp/PvPWindows.hpp"

class PvPFlagBase;
class PvPSpawnPoint;
struct PvPSavingData;
namespace engine::ui {
class InputField;
}
namespace Torvane::UI::Windows {
class ItemTypeDropdown;
}

// The arena spawn-object menu: it places an arena's item spawners, team spawn points and flag
// bases while the arena is edited, and keeps the placed spawn points and flag bases: it makes them
// from an arena record when an arena loads and takes them away when it goes. It stands in the
// interface manager's place of the menu.
class PvPSpawnObjectMenuWindow : public PvPSpawnObjectMenu {
public:
    // The scene's menu; null when the interface has none.
    static PvPSpawnObjectMenuWindow* Instance();

    // At most this many points for team 1 and for team 2; team 0 has no limit.
    static constexpr size_t kMaxTeamPoints = 3;

    std::string ItemSpawnerTemplate;
    std::string SpawnPointTemplate;
    std::string FlagBaseTemplate;
    engine::Ref<Torvane::UI::Windows::ItemTypeDropdown> ItemTypeDropdown;
    engine::Ref<engine::ui::InputField> QuantityInputField;
    engine::Ref<engine::ui::InputField> CooldownInputField;
    engine::Ref<engine::ui::InputField> TeamIdInputField;
    engine::Vector3 spawnPosition{0.0f};
    std::vector<engine::Ref<PvPSpawnPoint>> spawnPoints;
    std::vector<engine::Ref<PvPFlagBase>> flagBases;

    // The developer command that opens the menu at the aimed point, in cheat mode.
    static constexpr float kAimDistance = 20.0f;

    // Remembers the position, opens the menu and leaves play.
    void Init(const engine::Vector3& position);
    // The aimed point of the local player's camera (the end of its ray when it hits nothing).
    void OpenAtAimedPoint();
    void Button_SpawnItem();
    void Button_SpawnTeamPoint();
    void Button_SpawnFlag();
    void Load(const PvPSavingData& arena, bool matchRunning);
    void Despawn();

protected:
    void Update() override;
    void OnClose() override;

private:
    engine::SceneObject* Make(const std::string& templateName, const engine::Vector3& position);
    PvPSpawnPoint* MakeSpawnPoint(const engine::Vector3& position, int32_t teamId, bool matchRunning);
    PvPFlagBase* MakeFlagBase(const engine::Vector3& position, int32_t teamId, float cooldown,
                              bool matchRunning);
    // The field's text as a whole number; none for anything else.
    static std::optional<int32_t> WholeNumber(const engine::Ref<engine::ui::InputField>& field);
};
