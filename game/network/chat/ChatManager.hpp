#pragma once

#include <string>
#include <vector>

#include "engine/net/Room.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The chat's log of game events, as far as the player's statistics and damage report to it.
class ChatManager : public Kestrix::Utils::SimpleSingleton<ChatManager> {
public:
    // The log lines shown, oldest first.
    std::vector<std::string> logLines;

    // "Chat/Log/OnPlayerDying" for the local player.
    void OnPlayerDying();
    // "Chat/Log/OnPlayerKilled" with the killer and the victim.
    void OnPlayerKilled(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim);
};
