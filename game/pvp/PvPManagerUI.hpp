#pragma once

#include <cstdint>

#include "engine/tasks/Task.hpp"
#include "game/ui/WindowPopup.hpp"

// The PvP lobby screen. The party and the match search come with the lobby; here the screen opens,
// joins a party's room and loads the match's arena.
class PvPManagerUI : public WindowPopup {
public:
    // The object template the lobby makes the screen from when the scene has none.
    static constexpr const char* kTemplate = "PvPManagerUI";

    // The screen of the scene, open or not; null when there is none.
    static PvPManagerUI* Instance();

    engine::Task<> Init();
    // A member entered a party room: the screen shows for the party.
    void InitJoinParty();
    // Destroys the screen without the disconnect that closing it brings.
    void SilentDestroy();
    // Makes the arena object, loads the arena and warps the local player to his spawn spot.
    static void LoadArena(int32_t arenaIndex);

    bool disconnectOnClose = true;
};
