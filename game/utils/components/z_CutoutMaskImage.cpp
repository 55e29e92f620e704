/*
 * Makes the hole by changing one stencil setting on a copy of the base material.
 */
#include "game/utils/components/z_CutoutMaskImage.hpp"

std::shared_ptr<engine::Material> z_CutoutMaskImage::GetMaterialForRendering(
    const engine::Material& baseMaterial) {
    // Changing the base material itself would also affect whatever else draws with it.
    auto material = std::make_shared<engine::Material>(baseMaterial);
    material->SetInt("_StencilComp", 6);
    return material;
}
