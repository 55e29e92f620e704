/*
 * Defines the GameState enum from a single list of name and value pairs. GameManager dispatches
 * its key handling on these values and moves between them with ChangeState.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

namespace Torvane {

// The one state of play that decides which window is open and which keys act.
#define TORVANE_GAME_STATES(X)      \
    X(None, 0)                      \
    X(MainMenu, 1)                  \
    X(InGame, 2)                    \
    X(ChestInventory, 3)            \
    X(InventoryMenu, 4)             \
    X(CraftMenu, 5)                 \
    X(BuildingMenu, 6)              \
    X(DialogWindow, 7)              \
    X(Dead, 8)                      \
    X(Tutorial, 9)                  \
    X(Shop, 10)                     \
    X(CheatPanel, 11)               \
    X(NewGameConfig, 12)            \
    X(InGameCutscene, 13)           \
    X(PreDead, 14)                  \
    X(SendBugReport, 15)            \
    X(RenameChest, 16)              \
    X(Talk, 17)                     \
    X(TradeTrasher, 18)             \
    X(SelectSlotSave, 19)           \
    X(Pause, 20)                    \
    X(ChestCode, 21)                \
    X(ChestPuzzle, 22)              \
    X(GiftUser, 23)                 \
    X(ChooseRouteIsland, 24)        \
    X(ChestTreasureInventory, 25)   \
    X(TextChat, 26)                 \
    X(Customization, 27)            \
    X(CustomizationColorPicker, 28) \
    X(SettingsGame, 29)             \
    X(RepaintMenu, 30)              \
    X(PhotoMode, 31)
// Each entry writes out its number, from 0 to 31, so moving a line does not change a value; a new
// state needs a number not yet taken. The list macro is undefined right after use, so it does not
// leak into files that include this header.
DRIFTWOOD_ENUM(GameState, int32_t, TORVANE_GAME_STATES)
#undef TORVANE_GAME_STATES

}  // namespace Torvane
