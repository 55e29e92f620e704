#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// The colours of a top-sale pack and of any other.
struct TopSaleConfig {
    engine::Color topSaleColor{1.0f, 0.78f, 0.2f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// The top-sale mark of a pack view, and its images and texts coloured to match.
class TopSaleView : public engine::Behaviour {
public:
    TopSaleConfig _topSaleConfig;
    engine::Ref<engine::SceneObject> _topSale;
    std::vector<engine::Ref<engine::ui::Image>> _coloredImages;
    std::vector<engine::Ref<engine::ui::Text>> _coloredTexts;

    void SetTopSale(bool value);
    // Collects every image and text below the view.
    void Fill();
};
