#pragma once

#include <map>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/tasks/Task.hpp"
#include "game/player/PlayerSaveData.hpp"
#include "game/saveload/BSIPlayerData.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class Player;

// The save manager of a world scene: the loaded slot's world document and options, its play
// time, and the saves of the world.
class SaveLoadManager : public Kestrix::Utils::SimpleSingleton<SaveLoadManager> {
public:
    ::GameConfig GameConfig = SurvivalGameConfig();  // the options in play
    ::SavingData SavingData;
    // The players' records by save key, written at the next save.
    std::map<std::string, BSIPlayerData> playerRecords;

    // Raised before the world is written.
    static engine::Event<>& GameWorldSaved();

    // Loads the current slot and marks the manager initialised.
    engine::Task<> Init();
    bool initialized() const { return initialized_; }

    // Saves the world when this peer may (offline or the host of a co-op room) and, with
    // `checkPlayedTime`, only after some play.
    void SaveAll(bool checkPlayedTime, bool splitToSameFrames);
    void ClearAllSavePlayerData() { playerRecords.clear(); }
    // Copies the snapshot's cells into that player's record at once.
    void UpdatePlayerSaveData(const PlayerSaveData& data);
    // Restores the spawned local player from its record.
    engine::Task<> OnPlayerSpawnAsync(Player& player);
    // Before a scene trip: the quit-time save is blocked and every pooled object despawned.
    void OnStartTravelScene();
    // After it: saving is allowed again.
    void OnEndTravelScene();

protected:
    // Counts play time in playing states.
    void Update() override;

private:
    bool initialized_ = false;
};
