/*
 * Lays out the rows of an options page, each with a label on the left and a control on the right.
 * OptionRows::Next places a new row after the previous ones and returns it, and the caller then
 * passes that row to OptionSwitch or OptionDropdown for its control. Both build on ControlArea,
 * which cuts a share out of the row's width. All horizontal measures are fractions, so rows adapt
 * to the width of the page, while the row height is fixed.
 */
#include "content/ui/OptionRows.hpp"

#include "content/ui/WindowWidgets.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;
using engine::ui::RectTransform;

// The share of the row's width where the control begins: the label takes 0 to 0.54 and the control
// 0.55 to 1.
constexpr float kControlFrom = 0.55f;
constexpr float kColumnGap = 0.02f;
constexpr float kLabelGap = 0.01f;  // of the row's width, between the label and the control  // of the page's
                                    // width, either side of its middle

engine::ui::Toggle& SwitchSide(engine::SceneObject& row, const std::string& name, float from, float to,
                               engine::ui::ToggleGroup& group) {
    engine::SceneObject& object = ControlArea(row, name, from, to);
    engine::ui::Toggle& toggle = object.AddComponent<engine::ui::Toggle>();
    engine::SceneObject& mark = engine::ui::CreateUiObject("Checkmark", &RectOf(object));
    RectOf(mark).SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
    RectOf(mark).SetSizeDelta(Vector2(0.0f));
    engine::ui::Image& markImage = mark.AddComponent<engine::ui::Image>();
    markImage.SetColor(kOptionOnColor);
    // The toggle shows its state through this graphic, so the checkmark is what tells the chosen
    // side from the other.
    toggle.SetGraphic(&markImage);
    toggle.SetGroup(&group);
    // The object's name also picks the caption: exactly "On" gives the on text, and any other name
    // gives the off text.
    LocalizedLabel(object, "Text", name == "On" ? "Common/On" : "Common/Off", kOptionFontSize,
                   kOptionTextColor);
    return toggle;
}

}  // namespace

engine::SceneObject& OptionRows::Next(const std::string& name, const std::string& labelKey) {
    engine::SceneObject& row = engine::ui::CreateUiObject(name, &RectOf(page_));
    RectTransform& rect = RectOf(row);
    // Uses the count before it is raised. With 5 rows per column the eighth row has count 7, so it
    // goes to the second column at place 2, two row heights down. There is no third column: an
    // eleventh row gets place 5 and continues the second one downwards.
    const bool second = rowsPerColumn_ > 0 && count_ >= rowsPerColumn_;
    const int place = second ? count_ - rowsPerColumn_ : count_;
    ++count_;
    // Two columns take 0 to 0.48 and 0.52 to 1 of the page. A rowsPerColumn_ of 0 means a single
    // column over the full width.
    if (rowsPerColumn_ > 0)
        rect.SetAnchors({second ? 0.5f + kColumnGap : 0.0f, 1.0f}, {second ? 1.0f : 0.5f - kColumnGap, 1.0f});
    else
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, rowHeight_});
    rect.SetAnchoredPosition({0.0f, -rowHeight_ * static_cast<float>(place)});
    // The label keeps left of the control.
    engine::SceneObject& label = engine::ui::CreateUiObject("Label", &rect);
    RectOf(label).SetAnchors({0.0f, 0.0f}, {kControlFrom - kLabelGap, 1.0f});
    RectOf(label).SetSizeDelta(Vector2(0.0f));
    LocalizedLabel(label, "Text", labelKey, kOptionFontSize, kOptionTextColor,
                   engine::ui::TextAnchor::MiddleLeft);
    return row;
}

// Expects `from` and `to` as fractions of the row's width, with `from` the smaller; the area takes
// the row's full height.
engine::SceneObject& ControlArea(engine::SceneObject& row, const std::string& name, float from, float to) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(row));
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({from, 0.0f}, {to, 1.0f});
    rect.SetSizeDelta(Vector2(0.0f));
    object.AddComponent<engine::ui::Image>().SetColor(kOptionControlColor);
    return object;
}

// Turns the switcher's two events into one call with true or false. The handler must not be empty,
// since calling an empty std::function throws. Call this once per row, as it adds the switcher and
// the group to the row itself.
engine::Ref<SettingsOptionSwitcher> OptionSwitch(engine::SceneObject& row,
                                                 std::function<void(bool)> handler) {
    SettingsOptionSwitcher& switcher = row.AddComponent<SettingsOptionSwitcher>();
    engine::ui::ToggleGroup& group = row.AddComponent<engine::ui::ToggleGroup>();
    switcher.Group = group;
    // The sides cover 0.55 to 0.77 and 0.78 to 1, equal halves with a gap of 0.01. Both join the
    // same group, which ties their states together.
    switcher.onToggle = SwitchSide(row, "On", kControlFrom, 0.77f, group);
    switcher.offToggle = SwitchSide(row, "Off", 0.78f, 1.0f, group);
    switcher.offToggle->SetIsOnWithoutNotify(true);  // the group starts valid, so no side reports
    // Each lambda keeps its own copy of the handler, so the caller's may go away, but state held
    // inside the handler by value is not shared between the two sides.
    switcher.on.Subscribe([handler] { handler(true); });
    switcher.off.Subscribe([handler] { handler(false); });
    return engine::Ref<SettingsOptionSwitcher>(switcher);
}

// The dropdown comes without options and with a blank caption; the caller fills it through the
// returned reference.
engine::ui::Dropdown& OptionDropdown(engine::SceneObject& row) {
    engine::SceneObject& area = ControlArea(row, "Dropdown", kControlFrom, 1.0f);
    engine::ui::Dropdown& dropdown = area.AddComponent<engine::ui::Dropdown>();
    dropdown.SetCaptionText(&Label(area, "Caption", "", kOptionFontSize, kOptionTextColor));
    return dropdown;
}

}  // namespace content
