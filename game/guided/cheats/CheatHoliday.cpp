/*
 * Shows the holiday panel and binds one toggle each to the Halloween and Christmas managers, so
 * the two events switch separately.
 */
#include "game/guided/cheats/CheatHoliday.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/cheats/EventSwitch.hpp"
#include "game/guided/z_HalloweenManager.hpp"

void CheatHoliday::Open() {
    gameObject().SetActive(true);
    BindEventSwitch<Torvane::z_HalloweenManager>(overriveValue);
    BindEventSwitch<ChristmasManager>(_christmasToggle);
}
