#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

class Player;
class PvPPlayerNameplate;

// The death screen of a PvP match: the killer's name and camera, the corpse, a second of watching
// a living player, then the respawn at a spawn point of the player's team.
class PvPRespawnWindow : public WindowPopup {
public:
    static constexpr float kKillerCameraTime = 3.0f;
    static constexpr float kSpectatingTime = 1.0f;
    static constexpr float kSpectatingCheckInterval = 0.5f;
    static constexpr float kSpawnHeight = 1.0f;

    std::string KillerCameraTemplate;
    engine::Ref<engine::SceneObject> KillerContainer;
    engine::Ref<engine::ui::Text> KillerText;
    engine::Ref<engine::ui::Text> TimerText;
    engine::Ref<PvPPlayerNameplate> Nameplate;
    engine::Ref<Player> lastPlayer;
    // Never reset: it carries over from one death to the next.
    int32_t lastPlayerIndex = 0;
    std::vector<engine::Ref<Player>> availablePlayersForSpectating;

    void Button_NextPlayer();
    void Button_PreviousPlayer();
    void NextPlayer();
    void PreviousPlayer();
    void StartSpectating(Player* player);
    void StopSpectating();
    void Respawn();
    // A copy of the local body lying dead; null without a body.
    engine::SceneObject* SpawnCorpse();
    void Test_RespawnSequence();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowKillerLine();
    void MoveSpectating(int32_t step);
    engine::Routine ShowKillerSequence();
    engine::Routine RespawnSequence();
    engine::Routine CheckSpectatingPlayer();
};
