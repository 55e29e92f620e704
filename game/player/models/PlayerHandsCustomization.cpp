/*
 * Clears the other sex's hands before activating the item's id, so the arms of both sexes are not
 * shown together. Until OnChangeSexPlayer has set a sex, selections change nothing.
 */
#include "game/player/models/PlayerHandsCustomization.hpp"

namespace Torvane {

void PlayerHandsCustomization::OnSelectedItem(const CustomizationItem& item, SexPlayerType sex) {
    if (!item.canChangeHandView || sex != currentSexPlayerType) return;
    switch (sex) {
        case SexPlayerType::Female:
            manHandsCustomization.DeactivateAll();
            womanHandsCustomization.Activate(item.id);
            break;
        case SexPlayerType::Male:
            womanHandsCustomization.DeactivateAll();
            manHandsCustomization.Activate(item.id);
            break;
        default:
            break;
    }
}

}  // namespace Torvane
