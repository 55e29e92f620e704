/*
 * Runs OnGUI of the enabled behaviours in the developer-window render stage and records the
 * controls they ask for in a flat list. The Gui functions share the app's one GuiPass: controls
 * take a place from the top of a group stack, buttons and toggles test the mouse against it, and a
 * GuiControl is appended. Windows, scroll views and rows push a group for their content and pop it
 * at their end. Presses, drags and scroll heights carry over between passes under ids made from
 * call order, so that order should stay stable from frame to frame.
 */
#include "engine/ui/ImmediateGui.hpp"

#include <algorithm>
#include <map>

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine::ui {
namespace {

constexpr float kFontSize = 12.0f;
constexpr float kSpacing = 4.0f;
constexpr float kPadding = 6.0f;
constexpr float kTitleHeight = 20.0f;
constexpr float kWheelStep = 20.0f;

// One level of the layout stack: where its controls go, how far it is filled, and which part of
// the screen reacts to the mouse.
struct Group {
    Rect area;
    bool horizontal = false;
    float cursor = 0.0f;  // along the group
    float extent = 0.0f;  // across it
    Rect clip;
    // Nonzero just for scroll areas; EndScrollView uses it to recognise its own group.
    int scrollId = 0;
};

}  // namespace

// The app's immediate-mode state: what persists between passes (the pressed control, the dragged
// window, scroll areas' content heights) and the pass being drawn.
class GuiPass {
public:
    GuiPass() {
        App::Current().renderStage(RenderStage::DeveloperWindows).Subscribe([this] { Run(); }, this);
    }
    // The subscription captures this, so the object must stay at one address.
    GuiPass(const GuiPass&) = delete;
    GuiPass& operator=(const GuiPass&) = delete;

    void Run() {
        drawn.clear();
        pressedSeen = false;
        for (GuiBehaviour* behaviour : behaviours.Snapshot()) {
            // A fresh root group, id counter and colour per behaviour, so groups left open by one
            // OnGUI, or by an exception, do not reach the next.
            groups.assign(1, Group{ScreenArea(), false, 0.0f, 0.0f, ScreenArea(), 0});
            nextId = 0;
            windowId = 0;
            color = color::white;
            try {
                behaviour->OnGUI();
            } catch (const std::exception& error) {
                LogException(error, behaviour);
            }
        }
        // In the release frame the button is already up, but Clicked still needs hotControl, so it
        // is kept while GetMouseButtonUp holds.
        if (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) hotControl = 0;
        if (!Input::GetMouseButton(0)) draggedWindow = 0;
        // Updated last, so that windows drawn during a pass see the movement since the previous
        // one.
        lastMouse = Mouse();
    }

    static Rect ScreenArea() {
        return Rect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }
    static Vector2 Mouse() {
        const Vector2 p = Input::mousePosition();
        // Flips y to a top left origin: on a screen 600 high, a mouse at y 100 becomes 500.
        return {p.x, static_cast<float>(Screen::height()) - p.y};
    }

    Group& top() { return groups.back(); }

    // Takes the next place in the current group for a control of a natural size.
    Rect Place(float width, float height) {
        // A row honours the requested width; a column ignores it and hands out the full width of
        // its area.
        Group& g = top();
        Rect rect = g.horizontal ? Rect{g.area.x + g.cursor, g.area.y, width, height}
                                 : Rect{g.area.x, g.area.y + g.cursor, g.area.width, height};
        Advance(g, rect.width, rect.height);
        return rect;
    }
    static void Advance(Group& g, float width, float height) {
        // Spacing follows each control, the last one too: two controls 20 high leave a column's
        // cursor at 48.
        g.cursor += (g.horizontal ? width : height) + kSpacing;
        g.extent = std::max(g.extent, g.horizontal ? height : width);
    }

    bool Hovered(const Rect& rect) {
        const Vector2 mouse = Mouse();
        const Rect& clip = top().clip;
        const auto inside = [&](const Rect& r) {
            return mouse.x >= r.xMin() && mouse.x <= r.xMax() && mouse.y >= r.yMin() && mouse.y <= r.yMax();
        };
        // The clip test keeps controls scrolled out of view from reacting.
        return inside(rect) && inside(clip);
    }

    // Press-and-release behaviour of a control: true on the release over it.
    bool Clicked(const Rect& rect) {
        // The id comes from call order: the third one taken in window 2 is 200003. It is taken
        // even without a press, so the numbering does not depend on the mouse.
        const int id = ++nextId + windowId * 100000;
        const bool over = Hovered(rect);
        // The first control to claim a press keeps it; overlapping ones drawn later in the pass
        // are passed over.
        if (Input::GetMouseButtonDown(0) && over && !pressedSeen) {
            hotControl = id;
            pressedSeen = true;
        }
        return Input::GetMouseButtonUp(0) && hotControl == id && over;
    }

    void Record(GuiControl::Kind kind, std::string_view text, const Rect& rect, bool on = false) {
        drawn.push_back(GuiControl{kind, std::string(text), rect, color, windowId, on, top().clip});
    }

    static TextMetrics Measure(std::string_view text, std::optional<float> width) {
        TextSettings settings;
        settings.size = kFontSize;
        settings.wrapWidth = width;
        return MeasureText(ParseRichText(text, false), settings);
    }

    EnabledList<GuiBehaviour> behaviours;
    std::vector<Group> groups;
    std::vector<GuiControl> drawn;
    // By scroll area id, measured at EndScrollView and used in the next pass, as the height is
    // unknown while the area opens.
    std::map<int, float> scrollContentHeights;
    int nextId = 0;
    int windowId = 0;
    Rect windowRect;
    int hotControl = 0;
    int draggedWindow = 0;
    bool pressedSeen = false;
    Vector2 lastMouse{0.0f};
    Color color = color::white;
};

namespace {
GuiPass& Pass() {
    return AppStatic<GuiPass>::Get();
}
}  // namespace

void GuiBehaviour::OnEnable() {
    Pass().behaviours.Add(*this);
}
void GuiBehaviour::OnDisable() {
    Pass().behaviours.Remove(*this);
}

Rect Gui::Window(int id, const Rect& rect, const WindowFunction& content, std::string_view title) {
    GuiPass& pass = Pass();
    Rect placed = rect;
    // Only the returned rectangle holds the move, so the caller has to pass it in again next frame
    // or the window jumps back.
    if (pass.draggedWindow == id && Input::GetMouseButton(0)) {
        const Vector2 moved = GuiPass::Mouse() - pass.lastMouse;
        placed.x += moved.x;
        placed.y += moved.y;
    }
    // Recorded before the window id changes, so the window's own entry carries the enclosing id
    // and clip.
    pass.Record(GuiControl::Kind::Window, title, placed);
    const int outerWindow = pass.windowId;
    const Rect outerRect = pass.windowRect;
    const size_t depth = pass.groups.size();
    pass.windowId = id;
    pass.windowRect = placed;
    // A window of 200 by 120 leaves 200 - 12 = 188 by 120 - 20 - 6 = 94 for its content.
    const Rect inner{placed.x + kPadding, placed.y + kTitleHeight, placed.width - 2.0f * kPadding,
                     placed.height - kTitleHeight - kPadding};
    pass.groups.push_back(Group{inner, false, 0.0f, 0.0f, placed, 0});
    content(id);
    // Also drops rows or scroll areas the content left open.
    pass.groups.resize(depth);
    pass.windowId = outerWindow;
    pass.windowRect = outerRect;
    return placed;
}

void Gui::DragWindow(const Rect& area) {
    GuiPass& pass = Pass();
    // Id 0 stands for being outside windows, so a draggable window needs another id.
    if (pass.windowId == 0) {
        LogError("DragWindow outside a window");
        return;
    }
    const Rect& window = pass.windowRect;
    // Sizes are capped at the window's, so an oversized area simply means the whole window.
    const Rect global{window.x + area.x, window.y + area.y, std::min(area.width, window.width),
                      std::min(area.height, window.height)};
    // A button drawn earlier under the pointer has already claimed the press, so call this after
    // the controls. The window starts moving in the next pass, when Window sees draggedWindow.
    if (Input::GetMouseButtonDown(0) && pass.Hovered(global) && !pass.pressedSeen) {
        pass.draggedWindow = pass.windowId;
        pass.pressedSeen = true;
    }
}

void Gui::Label(std::string_view text) {
    GuiPass& pass = Pass();
    const Group& g = pass.top();
    // Text wraps at the width of a column but stays unwrapped in a row, which has no width of its
    // own.
    const TextMetrics metrics =
        GuiPass::Measure(text, g.horizontal ? std::nullopt : std::optional(g.area.width));
    pass.Record(GuiControl::Kind::Label, text, pass.Place(metrics.width, metrics.height));
}

bool Gui::Button(const GuiContent& content) {
    GuiPass& pass = Pass();
    const TextMetrics metrics = GuiPass::Measure(content.text, std::nullopt);
    const Rect rect = pass.Place(metrics.width + 2.0f * kPadding, metrics.height + kPadding);
    pass.Record(GuiControl::Kind::Button, content.text, rect);
    return pass.Clicked(rect);
}

bool Gui::Toggle(bool value, const GuiContent& content) {
    GuiPass& pass = Pass();
    const TextMetrics metrics = GuiPass::Measure(content.text, std::nullopt);
    const Rect rect = pass.Place(metrics.width + metrics.height + 2.0f * kPadding, metrics.height + kPadding);
    // The click is resolved before recording, so the list shows the new state in the same pass.
    const bool result = pass.Clicked(rect) ? !value : value;
    pass.Record(GuiControl::Kind::Toggle, content.text, rect, result);
    return result;
}

Vector2 Gui::BeginScrollView(const Vector2& scrollPosition, float height) {
    GuiPass& pass = Pass();
    const Group& outer = pass.top();
    // Must be read before Place, which moves the outer cursor.
    const float rest = outer.area.height - (outer.horizontal ? 0.0f : outer.cursor);
    const Rect view = pass.Place(outer.area.width, height < 0.0f ? std::max(rest, 0.0f) : height);
    const int id = ++pass.nextId + pass.windowId * 100000;
    Vector2 scroll = scrollPosition;
    if (pass.Hovered(view)) scroll.y -= Input::mouseScrollDelta().y * kWheelStep;
    const auto known = pass.scrollContentHeights.find(id);
    // On first sight the content counts as exactly as high as the view, which pins the scroll to 0
    // for that pass.
    const float content = known == pass.scrollContentHeights.end() ? view.height : known->second;
    // Content 500 high in a view of 200 can scroll by at most 300.
    scroll.y = std::clamp(scroll.y, 0.0f, std::max(content - view.height, 0.0f));
    scroll.x = 0.0f;
    pass.Record(GuiControl::Kind::ScrollView, {}, view);
    // The content area is shifted up while the clip stays put: a view at y 100 scrolled by 40
    // starts its content at 60.
    pass.groups.push_back(
        Group{Rect{view.x, view.y - scroll.y, view.width, view.height}, false, 0.0f, 0.0f, view, id});
    return scroll;
}

void Gui::EndScrollView() {
    GuiPass& pass = Pass();
    // The root group must never be popped, as top() relies on it.
    if (pass.groups.size() < 2 || pass.top().scrollId == 0) {
        LogError("EndScrollView without a matching BeginScrollView");
        return;
    }
    pass.scrollContentHeights[pass.top().scrollId] = pass.top().cursor;
    pass.groups.pop_back();
}

void Gui::BeginHorizontal() {
    GuiPass& pass = Pass();
    const Group& outer = pass.top();
    // The side the row grows along or whose size is unknown starts at 0; the outer cursor stays
    // where it is until EndHorizontal knows the row's size.
    const Rect area = outer.horizontal
                          ? Rect{outer.area.x + outer.cursor, outer.area.y, 0.0f, outer.area.height}
                          : Rect{outer.area.x, outer.area.y + outer.cursor, outer.area.width, 0.0f};
    pass.groups.push_back(Group{area, true, 0.0f, 0.0f, outer.clip, 0});
}

void Gui::EndHorizontal() {
    GuiPass& pass = Pass();
    if (pass.groups.size() < 2 || !pass.top().horizontal) {
        LogError("EndHorizontal without a matching BeginHorizontal");
        return;
    }
    // Copied, since pop_back destroys the group. In a column, a row whose tallest control is 26
    // moves the cursor by 26 + 4 = 30.
    const Group row = pass.top();
    pass.groups.pop_back();
    GuiPass::Advance(pass.top(), row.cursor, row.extent);
}

Color Gui::contentColor() {
    return Pass().color;
}
void Gui::SetContentColor(const Color& color) {
    Pass().color = color;
}

const std::vector<GuiControl>& Gui::drawn() {
    return Pass().drawn;
}

// The pointer refers into the drawn list, so it is good until another control is recorded or the
// next pass clears it.
const GuiControl* Gui::Find(std::string_view text) {
    for (const GuiControl& control : Pass().drawn)
        if (control.text == text) return &control;
    return nullptr;
}

Vector2 Gui::ScreenPointOf(const GuiControl& control) {
    const Vector2 center = control.rect.center();
    return {center.x, static_cast<float>(Screen::height()) - center.y};
}

}  // namespace engine::ui
