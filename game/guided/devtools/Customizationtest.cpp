/*
 * Starts the asset and saved-look services where their singletons exist, then shows the screen.
 * Apart from that, two static tests compare a model's discount and new marks with bit masks of the
 * filter enum.
 */
#include "game/guided/devtools/Customizationtest.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"

namespace {

bool Has(int32_t flags, CreationSkinItemFilter flag) {
    return (flags & static_cast<int32_t>(flag)) != 0;
}

}  // namespace

void Customizationtest::Awake() {
    if (AssetsPreloader* preloader = AssetsPreloader::Instance()) preloader->AddDownloaderService();
    // Forget lets the task run on without being awaited, so the screen can open before the looks
    // are ready.
    if (z_SaveLoadCustomizationManager* looks = z_SaveLoadCustomizationManager::Instance())
        looks->Init().Forget();
    CustomizationOpen();
}

void Customizationtest::CustomizationOpen() {
    if (_customization) _customization->SetActive(true);
}

void Customizationtest::Test() {
    for (const SkinModelRef& model : _skinModels)
        if (model) IsFilteredItem(includeFilters, *model, excludeFilters);
}

bool Customizationtest::IsFilteredItem(int32_t include, const SkinModel& model, int32_t exclude) {
    // With the default masks, a model both discounted and new gives true, while one that is just
    // discounted gives false. NormalItems here takes in every model.
    const bool taken = (Has(include, CreationSkinItemFilter::DiscountItems) && model.IsDiscountItem()) ||
                       (Has(include, CreationSkinItemFilter::NewItems) && model.IsNewItem()) ||
                       Has(include, CreationSkinItemFilter::NormalItems);
    return taken && HasExcludeFlags(model, exclude);
}

bool Customizationtest::HasExcludeFlags(const SkinModel& model, int32_t exclude) {
    return (Has(exclude, CreationSkinItemFilter::DiscountItems) && model.IsDiscountItem()) ||
           (Has(exclude, CreationSkinItemFilter::NewItems) && model.IsNewItem()) ||
           (Has(exclude, CreationSkinItemFilter::NormalItems) && !model.IsDiscountItem() &&
            !model.IsNewItem());
}
