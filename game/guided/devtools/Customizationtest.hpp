#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/customization/CustomizationEnums.hpp"
#include "game/customization/SkinModel.hpp"

namespace engine {
class SceneObject;
}

// Tries the customization screen alone: when created it starts the asset downloads and the saved
// looks and shows the screen; `Test` runs the item filter over its models.
class Customizationtest : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _customization;
    std::vector<SkinModelRef> _skinModels;
    int32_t includeFilters = static_cast<int32_t>(CreationSkinItemFilter::DiscountItems);
    int32_t excludeFilters = static_cast<int32_t>(CreationSkinItemFilter::NewItems) |
                             static_cast<int32_t>(CreationSkinItemFilter::NormalItems);

    void CustomizationOpen();
    void Test();
    // Whether a model the `include` flags take in is also caught by the `exclude` flags.
    static bool IsFilteredItem(int32_t include, const SkinModel& model, int32_t exclude);
    static bool HasExcludeFlags(const SkinModel& model, int32_t exclude);

protected:
    void Awake() override;
};
