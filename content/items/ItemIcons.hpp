#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace content {

// The picture of an item in its cells until drawn art exists: a plain shape in the item's colour,
// chosen by the words of its type name from one table (planks, fish, seeds, tools, pieces, …); a
// cooked item is browner, a poisoned one greener, a blueprint ("Draft…") drawn white on blue.
std::shared_ptr<engine::Sprite> PaintItemIcon(std::string_view itemTypeName);

}  // namespace content
