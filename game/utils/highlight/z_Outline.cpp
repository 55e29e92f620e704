/*
 * Edits a copy of each renderer's material list and sets it back, since changing the copy alone
 * would not reach the renderer.
 */
#include "game/utils/highlight/z_Outline.hpp"

#include <algorithm>

void z_Outline::SetOutline(bool value) {
    isOutlined = value;
    for (engine::Renderer* renderer : renderers) {
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
        if (value)
            materials.push_back(outlineMaterial);
        else
            std::erase(materials, outlineMaterial);
        renderer->SetSharedMaterials(std::move(materials));
    }
}
