/*
 * Fills each seasonal manager's list of free customization ids with two entries, replacing
 * whatever the list held before.
 */
#include "content/guided/SeasonalEventsContent.hpp"

#include "game/guided/ChristmasManager.hpp"
#include "game/guided/z_HalloweenManager.hpp"

namespace content {

void SetUpChristmas(ChristmasManager& christmas) {
    christmas.unlockedCustomizationsId = {"MaleHat2", "FemaleHat2"};
}

void SetUpHalloween(Torvane::z_HalloweenManager& halloween) {
    halloween.halloweenFreeCustomizationIds = {"MaleHatPumpkin", "FemaleHatPumpkin"};
}

}  // namespace content
