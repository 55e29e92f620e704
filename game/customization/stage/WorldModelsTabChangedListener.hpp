#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/customization/CustomizationEnums.hpp"

// Switches the stage between the bodies and the weapon as the weapons page comes and goes.
class WorldModelsTabChangedListener : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> humanContainer;
    engine::Ref<engine::SceneObject> weaponContainer;

    void OnTabCustomizationChanged(Torvane::Customization::TabCustomization page);
    void SetVisibleHumans(bool visible);
    void SetVisibleWeapons(bool visible);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
