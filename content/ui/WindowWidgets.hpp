#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

namespace content {

// A text that fills its parent's rectangle.
engine::ui::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                        int size, const engine::Color& color,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// The window's own rectangle as a panel in the middle of the screen, with its title at the top.
engine::ui::Text& Panel(WindowPopup& window, const std::string& title);
engine::ui::Text& Panel(engine::SceneObject& window, const std::string& title);
// A labelled button of `size` under `parent`; the click runs `onClick` when set.
engine::SceneObject& LabelledButton(engine::SceneObject& parent, const std::string& name,
                                    const engine::Vector2& size, const std::string& text,
                                    std::function<void()> onClick);
// A button in row `row` under the title; the click runs `onClick` when set.
engine::ui::Button& TextButton(WindowPopup& window, const std::string& name, int row, const std::string& text,
                               std::function<void()> onClick);
// A one-line text entry in row `row`, showing `hint` while empty.
engine::ui::InputField& TextEntry(WindowPopup& window, const std::string& name, int row,
                                  const std::string& hint);

}  // namespace content
