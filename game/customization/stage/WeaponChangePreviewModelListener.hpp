#pragma once

#include "engine/core/Component.hpp"
#include "game/customization/CustomizationEnums.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/player/models/CustomizationModelActivator.hpp"

// The weapon stage's hook: shows the skin the weapons page chooses.
class WeaponChangePreviewModelListener : public engine::Behaviour {
public:
    Torvane::CustomizationModelActivator hookCustomization;

    void OnWeaponSelected(CategoryTypeUI category, const CustomizationItem& item);

protected:
    void Awake() override;
    void OnDestroy() override;
};
