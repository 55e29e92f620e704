#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Torvane::LostRafts {

class LostDovo;

// When a lost raft comes: not before the world's play time reaches `_timerDelayStartGame`, then one
// at a time after a random wait, never while an anchor is down. Driven each frame by the transport
// manager on the room's master or offline.
class LostDovoSchedule : public engine::Behaviour {
public:
    float _timerDelayStartGame = 1200.0f;
    float _minTimeSpawn = 300.0f;
    float _maxTimeSpawn = 600.0f;
    float _timerStart = 0.0f;
    bool _timerStartRunning = false;
    std::vector<std::string> _lostDovoTemplates;  // the lost raft kinds, by template name
    bool _active = false;
    engine::Ref<LostDovo> _currentLostDovo;

    void OnUpdate(float deltaTime);
    // Here on the master or offline: one lost raft of a random kind, at once.
    void SpawnLostDovo();
    // A saved game is continued: the current lost raft goes.
    void ReloadGame();
    void OnStartTravelScene();
    // Spawning is allowed while no anchor of the players' raft is down.
    void UpdateActiveStatus();
    void UpdateActiveStatus(int32_t /*anchorCount*/) { UpdateActiveStatus(); }
    // Offline or on the master, at sea, in survival, with a local player, in play, after the first
    // `_timerDelayStartGame` seconds of play, outside the hub, and allowed.
    bool CanUpdate() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RestartWait();
};

}  // namespace Torvane::LostRafts

using Torvane::LostRafts::LostDovoSchedule;
