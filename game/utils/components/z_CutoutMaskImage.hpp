#pragma once

#include <memory>

#include "engine/render/Material.hpp"
#include "engine/ui/Image.hpp"

// An image drawn only outside the area a mask marked: a hole cut out of the image.
class z_CutoutMaskImage : public engine::ui::Image {
public:
    // A new copy of the material the image would draw with, with "_StencilComp" 6 (not equal).
    static std::shared_ptr<engine::Material> GetMaterialForRendering(const engine::Material& baseMaterial);
};
