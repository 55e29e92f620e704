/*
 * Copies the look of a customization model into the store's own data, which stays unchanged for a
 * null body.
 */
#include "game/customization/z_SaveLoadCustomizationManager.hpp"

#include "game/customization/CustomizationPlayer.hpp"

void z_SaveLoadCustomizationManager::UpdateCustomizationData(::SexPlayerType sex,
                                                             const CustomizationPlayer* body) {
    if (!body || (sex != ::SexPlayerType::Male && sex != ::SexPlayerType::Female)) return;
    model().SetData(sex, body->GetSaveData());
}
