#pragma once

#include <cstdint>
#include <string>

// The game-wide moments carried by the game-event bus.
enum class z_GameEventId : int32_t {
    All = 0,  // never raised; its subscribers receive every raised event
    FreeItemCraft = 1,
    LoadSave = 2,
    StartNewGame = 3,
    AfterIntoCutscene = 4,
    FishCatch = 5,
    DestroyInventoryItem = 6,
    UseBed = 7,
};

// The value's name ("FishCatch"); a value outside the enumeration reads as its number.
std::string ToString(z_GameEventId id);
