#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Rect.hpp"

namespace engine::ui {

// Developer windows drawn by code each frame. Coordinates are screen pixels from the top left.
// Controls inside a window or a scroll area stack downwards at the full width; inside a horizontal
// row they sit side by side at their natural width. A button or toggle acts when the left button
// goes up over it after going down over it.
struct GuiContent {
    std::string text;
    std::string tooltip;
};

// One control drawn in the last pass, for renderers and tests.
struct GuiControl {
    enum class Kind { Window, Label, Button, Toggle, ScrollView };
    Kind kind = Kind::Label;
    std::string text;
    Rect rect;
    Color color;
    int windowId = 0;  // 0 outside windows
    bool on = false;   // toggles
    Rect clip;         // the part of the screen it shows in (its window's or scroll area's)
};

// A behaviour whose OnGUI runs in every pass, once per frame after LateUpdate, in creation order.
class GuiBehaviour : public Behaviour {
protected:
    virtual void OnGUI() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GuiPass;
};

class Gui {
public:
    using WindowFunction = std::function<void(int windowId)>;

    // Draws a window with a title bar and its content; returns its rectangle, moved when dragged.
    static Rect Window(int id, const Rect& rect, const WindowFunction& content, std::string_view title);
    // Inside a window's content: dragging in `area` (relative to the window) moves the window.
    static void DragWindow(const Rect& area);
    static void Label(std::string_view text);
    static bool Button(const GuiContent& content);
    static bool Toggle(bool value, const GuiContent& content);
    // A vertical scroll area; height below 0 takes the rest of the enclosing area. Returns the
    // offset to draw at, moved by the mouse wheel over the area and kept inside the content.
    static Vector2 BeginScrollView(const Vector2& scrollPosition, float height = -1.0f);
    static void EndScrollView();
    static void BeginHorizontal();
    static void EndHorizontal();

    // The colour of the text of the controls drawn next; white at the start of each pass.
    static Color contentColor();
    static void SetContentColor(const Color& color);

    static const std::vector<GuiControl>& drawn();
    // The first control of the last pass that shows `text`; null when none.
    static const GuiControl* Find(std::string_view text);
    // The screen point (origin bottom left, as the mouse reports it) at a control's centre.
    static Vector2 ScreenPointOf(const GuiControl& control);
};

}  // namespace engine::ui
