/*
 * Builds the panels, labels, buttons and fields that window layouts are put together from. Panel
 * comes first: it gives the window a centred rectangle of set size, and rows and button bars then
 * hang from its top edge and enlarge it through HoldContent. Called after them, Panel would set
 * the size back and lose that growth. New objects belong to the scene tree, so the references and
 * pointers handed back are borrowed. Button clicks reach the caller through the `onClick` function
 * it passes.
 */
#include "content/ui/WindowWidgets.hpp"

#include <algorithm>

#include "content/ui/WindowStyle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LocalizedText.hpp"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

// A new panel holds rows 0 to 2 without growing: row 2 ends at 234 + 56, and with the padding that
// makes 314 of 320.
constexpr Vector2 kPanelSize{400.0f, 320.0f};
constexpr Vector2 kButtonSize{300.0f, 56.0f};
constexpr float kTitleHeight = 90.0f;
// Buttons are 56 high, so neighbouring rows lie 16 apart.
constexpr float kRowStep = 72.0f;
constexpr float kPanelPadding = 24.0f;  // around the content
constexpr float kBarButtonWidth = 150.0f;
constexpr float kBarGap = 12.0f;
constexpr int kTitleFontSize = 36;
constexpr int kLabelFontSize = 24;

constexpr Color kPanelColor{0.05f, 0.12f, 0.2f, 0.85f};
constexpr Color kTitleColor{1.0f, 0.83f, 0.35f, 1.0f};
constexpr Color kFieldColor{0.92f, 0.94f, 0.96f, 1.0f};
constexpr Color kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kFieldTextColor{0.08f, 0.1f, 0.14f, 1.0f};
constexpr Color kPlaceholderColor{0.45f, 0.5f, 0.56f, 1.0f};

// A rectangle hanging from the top centre of its parent, `top` units down.
RectTransform& Row(engine::SceneObject& object, float top, const Vector2& size) {
    // Y grows upward, so a distance down is negative. With the pivot on the top edge, `top`
    // measures to the object's own top whatever its height.
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, -top});
    return rect;
}

// A row of `size` under the title, growing the panel to hold it.
void PlaceRow(WindowPopup& window, engine::SceneObject& object, int row, const Vector2& size) {
    const float top = RowTop(row);
    Row(object, top, size);
    HoldContent(window, size.x, top + size.y);
}

}  // namespace

// Rows count from 0: row 0 starts at 90, row 1 at 162, row 2 at 234.
float RowTop(int row) {
    return kTitleHeight + kRowStep * static_cast<float>(row);
}

// Keeps the larger of the old and the needed size, so it never shrinks a panel and rows can be
// added in any order. A button in row 3 ends at 306 + 56 = 362, so a panel 320 high becomes 386
// high.
void HoldContent(WindowPopup& window, float width, float bottom) {
    RectTransform& rect = RectOf(window.gameObject());
    Vector2 size = rect.sizeDelta();
    // With equal anchors sizeDelta is the size itself. On a stretched axis it is the difference
    // from the parent's size, so that axis is left alone.
    if (rect.anchorMin().x == rect.anchorMax().x) size.x = std::max(size.x, width + 2.0f * kPanelPadding);
    if (rect.anchorMin().y == rect.anchorMax().y) size.y = std::max(size.y, bottom + kPanelPadding);
    rect.SetSizeDelta(size);
}

std::vector<engine::ui::Button*> ButtonBar(WindowPopup& window, float top,
                                           const std::vector<BarButton>& buttons) {
    const float count = static_cast<float>(buttons.size());
    // There is one gap fewer than there are buttons: three take 3 * 150 + 2 * 12 = 474. An empty
    // list gives -12, which does not widen a panel, and the answer is an empty vector.
    const float width = count * kBarButtonWidth + (count - 1.0f) * kBarGap;
    HoldContent(window, width, top + kBarHeight);
    std::vector<engine::ui::Button*> made;
    // The first button's centre, measured from the panel's middle: three buttons stand at -237 +
    // 75 = -162, 0 and 162.
    float x = -width * 0.5f + kBarButtonWidth * 0.5f;
    for (const BarButton& entry : buttons) {
        engine::SceneObject& object = LabelledButton(window.gameObject(), entry.name,
                                                     {kBarButtonWidth, kBarHeight}, entry.key, entry.onClick);
        // Row centres the button, so the position is set again with the x offset. `-top` is
        // repeated because both coordinates are replaced.
        Row(object, top, {kBarButtonWidth, kBarHeight}).SetAnchoredPosition({x, -top});
        made.push_back(object.GetComponent<engine::ui::Button>());
        x += kBarButtonWidth + kBarGap;
    }
    return made;
}

// Anchors and pivot share the top left corner, so an `at` of {10, 20} becomes the position {10,
// -20}.
RectTransform& FromTopLeft(engine::SceneObject& object, const Vector2& size, const Vector2& at) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({at.x, -at.y});
    return rect;
}

engine::ui::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                        int size, const Color& color, TextAnchor alignment) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectTransform& rect = RectOf(object);
    // Anchors in opposite corners with a zero sizeDelta give the text its parent's size, also
    // after the parent is resized.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(Vector2(0.0f));
    engine::ui::Text& label = object.AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Lets clicks through to the button or field behind the text.
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::Text& LocalizedLabel(engine::SceneObject& parent, const std::string& name, const std::string& key,
                                 int size, const Color& color, TextAnchor alignment) {
    engine::ui::Text& label = Label(parent, name, "", size, color, alignment);
    // With an empty key no LocalizedText is added, so none is there to compete with text the
    // caller sets.
    if (!key.empty()) label.gameObject().AddComponent<engine::ui::LocalizedText>().SetKey(key);
    return label;
}

engine::ui::Text& Panel(WindowPopup& window, const std::string& titleKey) {
    return Panel(window.gameObject(), titleKey);
}

engine::ui::Text& Panel(engine::SceneObject& object, const std::string& titleKey) {
    RectTransform& rect = RectOf(object);
    // Point anchors on both axes are what allows HoldContent to grow the panel.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(kPanelSize);
    rect.SetAnchoredPosition(Vector2(0.0f));
    object.AddComponent<engine::ui::Image>().SetColor(kPanelColor);
    engine::SceneObject& titleObject = engine::ui::CreateUiObject("Title", &rect);
    RectTransform& titleRect = RectOf(titleObject);
    titleRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    // Stretched along the top edge, the title is 48 narrower than the panel: 352 at first, and
    // wider as the panel widens.
    titleRect.SetSizeDelta({-2.0f * kPanelPadding, kTitleHeight});
    titleRect.SetAnchoredPosition(Vector2(0.0f));
    return LocalizedLabel(titleObject, "TitleText", titleKey, kTitleFontSize, kTitleColor);
}

engine::SceneObject& LabelledButton(engine::SceneObject& parent, const std::string& name, const Vector2& size,
                                    const std::string& key, std::function<void()> onClick) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    // Sets the size alone; placing the button is left to the caller.
    RectOf(object).SetSizeDelta(size);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(kButtonColor);
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    // An empty function or nullptr subscribes nothing; the caller can still reach the Button on
    // the returned object.
    if (onClick) button.onClick().Subscribe(std::move(onClick));
    LocalizedLabel(object, "Label", key, kLabelFontSize, kLabelColor);
    return object;
}

engine::ui::Button& TextButton(WindowPopup& window, const std::string& name, int row, const std::string& key,
                               std::function<void()> onClick) {
    engine::SceneObject& object =
        LabelledButton(window.gameObject(), name, kButtonSize, key, std::move(onClick));
    PlaceRow(window, object, row, kButtonSize);
    return *object.GetComponent<engine::ui::Button>();
}

engine::SceneObject& RowArea(WindowPopup& window, const std::string& name, int row, int rows) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(window));
    // Reaches from the top of the first row to the bottom of the last: two rows are 56 + 72 = 128
    // high, level with the end of a button in the second. `rows` must be at least 1.
    PlaceRow(window, object, row, {kButtonSize.x, kButtonSize.y + kRowStep * static_cast<float>(rows - 1)});
    return object;
}

engine::ui::InputField& TextEntry(WindowPopup& window, const std::string& name, int row,
                                  const std::string& hintKey) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(window));
    PlaceRow(window, object, row, kButtonSize);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(kFieldColor);
    engine::ui::InputField& field = object.AddComponent<engine::ui::InputField>();
    field.SetTargetGraphic(&image);
    // The typed text has no key, since it is the player's own; only the placeholder is localized.
    field.SetTextComponent(
        &Label(object, "Text", "", kLabelFontSize, kFieldTextColor, TextAnchor::MiddleLeft));
    field.SetPlaceholder(&LocalizedLabel(object, "Placeholder", hintKey, kLabelFontSize, kPlaceholderColor,
                                         TextAnchor::MiddleLeft));
    return field;
}

}  // namespace content
