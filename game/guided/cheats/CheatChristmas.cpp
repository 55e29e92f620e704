/*
 * Shows the Christmas cheat panel, then binds its toggle to ChristmasManager through the shared
 * event switch.
 */
#include "game/guided/cheats/CheatChristmas.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/cheats/EventSwitch.hpp"

void CheatChristmas::Open() {
    gameObject().SetActive(true);
    BindEventSwitch<ChristmasManager>(isActiveToggle);
}
