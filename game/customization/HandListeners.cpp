/*
 * Both listeners take an index as a position in their own list and do nothing when it falls
 * outside; empty references are skipped.
 */
#include "game/customization/HandListeners.hpp"

void HandsChangeSkinColorFemale::OnChangeSkinColorCallback(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= skinMaterials.size()) return;
    for (const auto& hands : femaleHands)
        if (hands) hands->SetSharedMaterial(skinMaterials[static_cast<size_t>(index)]);
}

void HandsChangeTopSkin::OnChangeTopSkin(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= TopsHandsRelations.size()) return;
    // Objects shown for an earlier index stay active.
    for (const auto& object : TopsHandsRelations[static_cast<size_t>(index)].handsObjectActive)
        if (object) object->SetActive(true);
}
