#pragma once

#include <string>
#include <vector>

#include "engine/net/Room.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The chat's log of game events, as far as the player's statistics, damage and item toasts report to
// it. Lines are local only until the chat travels through the room.
class ChatManager : public Kestrix::Utils::SimpleSingleton<ChatManager> {
public:
    // The log lines shown, oldest first.
    std::vector<std::string> logLines;

    // "Chat/Log/OnPlayerGotItem" with the item and count for the local player.
    void OnPlayerGotItem(Torvane::ItemType itemType, int count);
    // "Chat/Log/OnPlayerDying" for the local player.
    void OnPlayerDying();
    // "Chat/Log/OnPlayerDied" for the local player.
    void OnPlayerDied();
    // "Chat/Log/OnPlayerKilled" with the killer and the victim.
    void OnPlayerKilled(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim);
    // "Chat/Log/OnPlayerDestroyed" with the item of the removed building's recipe.
    void OnPlayerDestroyed(Torvane::Building::Enums::BuildItemId buildItemId);
};
