#include "game/pvp/PvPGameMode.hpp"

#include "engine/core/App.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

bool PvPGameMode::AreEnemies(const engine::RoomPlayer& a, const engine::RoomPlayer& b) {
    if (PvPMode == PvPModeType::DM || PvPMode == PvPModeType::FreeMode) return true;
    return records[a.actorNumber].teamId != records[b.actorNumber].teamId;
}

void PvPGameMode::SetPlayerActive() {
    alreadyShowAFKWarning = false;
    lastTimeChangePlayerPosition = engine::App::Current().time().time();
}

void PvPGameMode::OnTakeDamage(const engine::RoomPlayer& attacker, const engine::RoomPlayer& victim,
                               float damage) {
    records[attacker.actorNumber].damageDone += damage;
    PlayerRecord& taken = records[victim.actorNumber];
    taken.damageTaken += damage;
    taken.assists[attacker.actorNumber] = engine::RoomService::Get().ServerTime();
}

void PvPGameMode::SendOnKill(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim) {
    ++records[killer.actorNumber].kills;
    ++records[victim.actorNumber].deaths;
}

Player* PvPGameMode::GetLastAssistant(const engine::RoomPlayer& victim) {
    const auto& assists = records[victim.actorNumber].assists;
    int32_t last = 0;
    double lastTime = -1.0;
    for (const auto& [actor, time] : assists)
        if (time > lastTime) {
            last = actor;
            lastTime = time;
        }
    if (last == 0) return nullptr;
    for (Player* player : TorvanePlayerManager::Players()) {
        const auto* view = player ? player->GetComponent<engine::NetworkView>() : nullptr;
        if (view && view->ownerActorNumber() == last) return player;
    }
    return nullptr;
}

engine::Transform* PvPGameMode::GetSpawnPoint(const engine::RoomPlayer& player) const {
    const auto record = records.find(player.actorNumber);
    const int32_t team = record == records.end() ? 0 : record->second.teamId;
    if (team < 0 || team >= static_cast<int32_t>(teamSpawnPoints.size())) return nullptr;
    return teamSpawnPoints[static_cast<size_t>(team)].get();
}

void PvPGameMode::ToggleMatchStatistics() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->PvPMatchResultsTable) return;
    IsOpen(ui->PvPMatchResultsTable) ? ui->PvPMatchResultsTable->CloseWindow()
                                     : ui->PvPMatchResultsTable->OpenWindow();
}
