#pragma once

#include <cstdint>

#include "game/pvp/match/PvPMode.hpp"

class SaveLoadManager;

// The save manager's PvP arena worlds.
struct SaveLoadManagerArena {
    // The catalogue's arena becomes the world, as one received from a master, and its PvP objects
    // are placed; a missing arena loads nothing.
    static void LoadArena(SaveLoadManager& save, int32_t index, PvPMode mode, bool matchIsRunning);
    // The loaded world and the PvP objects of the scene become the catalogue's arena.
    static void SaveArena(SaveLoadManager& save, int32_t index, PvPMode mode);
};
