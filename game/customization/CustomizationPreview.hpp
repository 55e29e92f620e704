#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The picture of the customization item with the id: the named image "CustomizationPreview/{id}"
// that the art registers; none when it has none.
std::shared_ptr<engine::Sprite> CustomizationPreview(const std::string& id);
