#include "content/ui/WindowWidgets.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

constexpr Vector2 kPanelSize{400.0f, 320.0f};
constexpr Vector2 kButtonSize{300.0f, 56.0f};
constexpr float kTitleHeight = 90.0f;
constexpr float kRowStep = 72.0f;
constexpr int kTitleFontSize = 44;
constexpr int kLabelFontSize = 24;

constexpr Color kPanelColor{0.05f, 0.12f, 0.2f, 0.85f};
constexpr Color kTitleColor{1.0f, 0.83f, 0.35f, 1.0f};
constexpr Color kButtonColor{0.16f, 0.42f, 0.58f, 1.0f};
constexpr Color kFieldColor{0.92f, 0.94f, 0.96f, 1.0f};
constexpr Color kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kFieldTextColor{0.08f, 0.1f, 0.14f, 1.0f};
constexpr Color kPlaceholderColor{0.45f, 0.5f, 0.56f, 1.0f};

// A rectangle hanging from the top centre of its parent, `top` units down.
RectTransform& Row(engine::SceneObject& object, float top, const Vector2& size) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, -top});
    return rect;
}

}  // namespace

// A text that fills its parent's rectangle.
engine::ui::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                        int size, const Color& color, TextAnchor alignment) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(Vector2(0.0f));
    engine::ui::Text& label = object.AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

// The window's own rectangle as a panel in the middle of the screen, with its title at the top.
engine::ui::Text& Panel(WindowPopup& window, const std::string& title) {
    return Panel(window.gameObject(), title);
}

engine::ui::Text& Panel(engine::SceneObject& object, const std::string& title) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(kPanelSize);
    rect.SetAnchoredPosition(Vector2(0.0f));
    object.AddComponent<engine::ui::Image>().SetColor(kPanelColor);
    engine::SceneObject& titleObject = engine::ui::CreateUiObject("Title", &rect);
    Row(titleObject, 0.0f, {kPanelSize.x, kTitleHeight});
    return Label(titleObject, "TitleText", title, kTitleFontSize, kTitleColor);
}

engine::SceneObject& LabelledButton(engine::SceneObject& parent, const std::string& name, const Vector2& size,
                                    const std::string& text, std::function<void()> onClick) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectOf(object).SetSizeDelta(size);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(kButtonColor);
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    if (onClick) button.onClick().Subscribe(std::move(onClick));
    Label(object, "Label", text, kLabelFontSize, kLabelColor);
    return object;
}

// A button in row `row` under the title; the click runs `onClick` when set.
engine::ui::Button& TextButton(WindowPopup& window, const std::string& name, int row, const std::string& text,
                               std::function<void()> onClick) {
    engine::SceneObject& object =
        LabelledButton(window.gameObject(), name, kButtonSize, text, std::move(onClick));
    Row(object, kTitleHeight + kRowStep * static_cast<float>(row), kButtonSize);
    return *object.GetComponent<engine::ui::Button>();
}

// A one-line text entry in row `row`, showing `hint` while empty.
engine::ui::InputField& TextEntry(WindowPopup& window, const std::string& name, int row,
                                  const std::string& hint) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(window));
    Row(object, kTitleHeight + kRowStep * static_cast<float>(row), kButtonSize);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(kFieldColor);
    engine::ui::InputField& field = object.AddComponent<engine::ui::InputField>();
    field.SetTargetGraphic(&image);
    field.SetTextComponent(
        &Label(object, "Text", "", kLabelFontSize, kFieldTextColor, TextAnchor::MiddleLeft));
    field.SetPlaceholder(
        &Label(object, "Placeholder", hint, kLabelFontSize, kPlaceholderColor, TextAnchor::MiddleLeft));
    return field;
}

}  // namespace content
