#pragma once

#include <optional>
#include <string>

#include "game/customization/BSIPlayerCustomization.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

class CustomizationPlayer;

// The customization store: the player's saved look.
class z_SaveLoadCustomizationManager
    : public Torvane::z_SavableSingleton<z_SaveLoadCustomizationManager, BSIPlayerCustomization> {
public:
    // For Male or Female and a model, stores the model's look under the sex.
    void UpdateCustomizationData(::SexPlayerType sex, const CustomizationPlayer* body);

protected:
    // An older build kept the look in the save-file store.
    std::optional<std::string> filenameOld() const override { return "Saves/CustomizationData.json"; }
};
