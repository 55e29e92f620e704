#pragma once

#include <string>

#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

namespace content::network {

inline constexpr float kListWidth = 560.0f;
inline constexpr int kRowFontSize = 20;
inline constexpr engine::Color kRowTextColor{1.0f, 1.0f, 1.0f, 1.0f};

// A `size` area hanging from the panel's top centre `top` down; the panel grows to hold it.
engine::SceneObject& TopArea(WindowPopup& window, const std::string& name, float top,
                             const engine::Vector2& size);
// A vertical list of rows inside `view`, growing with them.
engine::ui::RectTransform& ListContent(engine::ui::RectTransform& view, const std::string& name);
// A vertical list that scrolls inside a `height` high area from row `row` on; answers the content.
engine::ui::RectTransform& ScrollList(WindowPopup& window, const std::string& name, int row, float height);
// A child filling the horizontal band [from, to] of its parent.
engine::SceneObject& Band(engine::SceneObject& parent, const std::string& name, float from, float to);
// A row template's root: `height` high in its list, with a background and a click button.
void ListRow(engine::SceneObject& root, float height);
// A text that shows other players' words as they are, without markup.
engine::ui::Text& PlainLabel(engine::SceneObject& parent, const std::string& name,
                             engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleLeft);

}  // namespace content::network
