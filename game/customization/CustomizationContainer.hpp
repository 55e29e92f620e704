#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/customization/CustomizationItem.hpp"

// The object of one item on a model or in a display holder: the full look and its short variant.
class CustomizationItemDataContainer : public engine::Behaviour {
public:
    CustomizationItem data;
    engine::Ref<engine::SceneObject> normalVariant;
    engine::Ref<engine::SceneObject> shortVariant;

    // The short variant shows exactly when `visible`, the normal one exactly when not.
    void SetAlternateView(bool visible) const;
    bool HasAlternateView() const { return data.hasAlternateView; }
    // Whether the customization screen's current model wears an item listed as making this one short.
    bool WasBeAlternate() const;
};

// A holder of item objects that shows one at a time (the trader's mannequins).
class CustomizationContainer : public engine::Behaviour {
public:
    std::vector<engine::Ref<CustomizationItemDataContainer>> items;

    // An item drawn uniformly with the engine's generator; none for an empty list.
    CustomizationItemDataContainer* GetRandomItem() const;
    CustomizationItemDataContainer* GetItem(const std::string& id) const;
    // Hides every item and shows that one.
    void ShowItem(CustomizationItemDataContainer* item) const;
    void HideAllItems() const;
};
