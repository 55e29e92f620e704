/*
 * Puts a look's picture and a click action on one entry.
 */
#include "game/building/styles/StyleBuildingPreview.hpp"

#include <utility>

namespace Torvane::InteractionSystem::StyleBuilding {

void StyleBuildingPreview::Init(const StylableBuildingData& stylableBuildingData,
                                std::function<void()> clickAction) {
    SetSprite(stylableBuildingData.previewSprite);
    if (!_button) return;
    // Clearing first keeps a repeated Init from stacking actions.
    _button->onClick().Clear();
    _button->onClick().Subscribe([action = std::move(clickAction)] {
        // Calling an empty std::function would throw, hence the test.
        if (action) action();
    });
}

void StyleBuildingPreview::SetSprite(const std::string& sprite) {
    if (_sprite) _sprite->SetSpriteName(sprite);
}

}  // namespace Torvane::InteractionSystem::StyleBuilding
