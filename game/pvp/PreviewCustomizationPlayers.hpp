#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/Room.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/pvp/previews/StagePlan.hpp"

class Player;
class PvPPlayerNameplate;

// The line-up of every player before a match starts: a model of each on the stand points, team 1
// on the first half, and a camera flying along the row while each player's nameplate shows.
class PreviewCustomizationPlayers : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> CameraContainer;
    engine::Ref<engine::Transform> Camera;
    std::vector<SexPlayerData> SexPlayers;
    std::vector<engine::Ref<engine::Transform>> Points;
    std::vector<engine::Ref<engine::Transform>> CamPoints;
    float CameraMoveSpeed = 1.0f;
    float CameraFlyingAngle = 10.0f;
    float NamePlateShowTimeOffset = 0.5f;
    std::array<std::optional<engine::RoomPlayer>, stage_plan::kSlots> roomPlayers;
    std::map<const Player*, std::shared_ptr<engine::Ref<CustomizationPlayer>>> players2preview;
    // The user ids whose nameplate the flight showed, in order.
    std::vector<std::string> nameplatesShown;

    // Made from the template when the app has it, else on a new object; placed and turned to look
    // along `lookDirection`.
    static PreviewCustomizationPlayers& Create(const std::string& templateName,
                                               const engine::Vector3& position,
                                               const engine::Vector3& lookDirection);
    // Builds and places every player's model, then flies the camera along the row.
    void ShowPlayers(std::vector<Player*> players);
    bool ShownEveryPlayer() const { return shown_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PlayersSequence(std::vector<engine::Ref<Player>> players);
    engine::Routine CameraFlight();
    engine::Routine FadeNameplate(float seconds);
    void FindNameplate();

    engine::Ref<PvPPlayerNameplate> nameplate_;
    engine::Ref<engine::ui::CanvasGroup> nameplateGroup_;
    bool shown_ = false;
};
