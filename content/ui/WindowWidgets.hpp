#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

namespace content {

// The colours of an item cell and of its selection frame, shared by the hotbar and the recipe grids.
inline constexpr engine::Color kItemCellColor{0.05f, 0.12f, 0.2f, 0.7f};
inline constexpr engine::Color kItemCellFrameColor{1.0f, 0.83f, 0.35f, 0.9f};
// Makes the object's rectangle `size`, hanging from its parent's top left corner, `at` right of and
// below it.
engine::ui::RectTransform& FromTopLeft(engine::SceneObject& object, const engine::Vector2& size,
                                       const engine::Vector2& at);
// A text that fills its parent's rectangle, showing `text` as it stands.
engine::ui::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                        int size, const engine::Color& color,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// The same, showing the localized text of `key` in the current language; empty for an empty key,
// for the window to fill.
engine::ui::Text& LocalizedLabel(engine::SceneObject& parent, const std::string& name, const std::string& key,
                                 int size, const engine::Color& color,
                                 engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// The window's own rectangle as a panel in the middle of the screen, with the localized title at the
// top. Rows added below grow the panel to hold them.
engine::ui::Text& Panel(WindowPopup& window, const std::string& titleKey);
engine::ui::Text& Panel(engine::SceneObject& window, const std::string& titleKey);
// A button of `size` under `parent` with the localized label of `key`; the click runs `onClick` when
// set.
engine::SceneObject& LabelledButton(engine::SceneObject& parent, const std::string& name,
                                    const engine::Vector2& size, const std::string& key,
                                    std::function<void()> onClick);
// A button in row `row` under the title, labelled with the localized text of `key`; the click runs
// `onClick` when set.
engine::ui::Button& TextButton(WindowPopup& window, const std::string& name, int row, const std::string& key,
                               std::function<void()> onClick);
// A panel of fixed size grows to hold content `width` wide whose bottom edge is `bottom` under its top.
void HoldContent(WindowPopup& window, float width, float bottom);
// The top of row `row` under a panel's title, as the panel rows lay out.
float RowTop(int row);

struct BarButton {
    std::string name;
    std::string key;  // of the label
    std::function<void()> onClick;
};
// A bar button that runs one of the window's handlers (a member of it or of a base) while the window
// lives.
template <class W, class Handler>
BarButton HandlerBarButton(const engine::Ref<W>& window, std::string name, std::string key, Handler handler) {
    return {std::move(name), std::move(key), [window, handler] {
                if (window) (window.get()->*handler)();
            }};
}
// Buttons side by side in a row centred `top` under the panel's top edge; the panel grows to hold them.
// Answers the buttons in order. The row is kBarHeight high.
inline constexpr float kBarHeight = 48.0f;
std::vector<engine::ui::Button*> ButtonBar(WindowPopup& window, float top,
                                           const std::vector<BarButton>& buttons);

// An empty area of a button's width from row `row` under the title down through `rows` rows, for a
// text or a control.
engine::SceneObject& RowArea(WindowPopup& window, const std::string& name, int row, int rows = 1);
// A one-line text entry in row `row`, showing the localized `hintKey` while empty.
engine::ui::InputField& TextEntry(WindowPopup& window, const std::string& name, int row,
                                  const std::string& hintKey);

}  // namespace content
