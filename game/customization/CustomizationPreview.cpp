/*
 * Finds an item's picture by prefixing its id with a fixed folder.
 */
#include "game/customization/CustomizationPreview.hpp"

#include "engine/render/Sprite.hpp"

std::shared_ptr<engine::Sprite> CustomizationPreview(const std::string& id) {
    return engine::NamedImages::FindSprite("CustomizationPreview/" + id);
}
