/*
 * Lays out the brush colour window and registers the template of its swatch buttons. The window
 * receives the template's name, the swatch container, the colour field, its marker and the confirm
 * caption, and the field's changes and both button clicks are routed to the window's own methods.
 * The gamepad companion is added last, because it copies references the earlier steps put into the
 * window. The swatches themselves are not created here, only the row that will hold them.
 */
#include "content/ui/ColorBrushWindowContent.hpp"

#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ColorField.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/customization/ColorItemUI.hpp"
#include "game/customization/ColorPickerGamepadSupport.hpp"
#include "game/ui/windows/ColorBrushPicker.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;
using engine::ui::RectTransform;

constexpr float kSwatchSide = 30.0f;
constexpr Vector2 kFieldSize{300.0f, 120.0f};
constexpr Vector2 kMarkerSize{10.0f, 10.0f};
constexpr Vector2 kButtonSize{140.0f, 48.0f};
constexpr engine::Color kMarkColor{1.0f, 0.83f, 0.35f, 1.0f};

// Anchors the object to a single point of its parent, so the size is absolute and does not follow
// the parent's. The rect is returned so that callers can store it in the same statement.
RectTransform& Place(engine::SceneObject& object, const Vector2& anchor, const Vector2& size,
                     const Vector2& at) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// The text is looked up once, in the language current at the call. The result is a plain string,
// so a later change of language does not reach a caption made from it.
std::string Localized(const char* key) {
    return engine::Localization::Current().GetText(key);
}

// Template builder: it fills the root it is given and keeps nothing outside it. The component
// takes references to the button and image beside it, so both are added before they are assigned.
void BuildSwatch(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta({kSwatchSide, kSwatchSide});
    auto& swatch = root.AddComponent<ColorItemUI>();
    engine::ui::Image& image = root.AddComponent<engine::ui::Image>();
    auto& button = root.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    swatch.button = button;
    swatch.colorImage = image;
    // Pointers to members let one loop build both marks. They share the same strip under the
    // swatch, in the same colour, and differ only in the field that holds them.
    for (auto [field, name] : {std::pair{&ColorItemUI::selectionMark, "Selected"},
                               std::pair{&ColorItemUI::preSelectionFrame, "PreSelected"}}) {
        engine::SceneObject& mark = engine::ui::CreateUiObject(name, &RectOf(root));
        Place(mark, {0.5f, 0.0f}, {kSwatchSide, 4.0f}, {0.0f, -4.0f});
        engine::ui::Image& markImage = mark.AddComponent<engine::ui::Image>();
        markImage.SetColor(kMarkColor);
        markImage.SetRaycastTarget(false);
        // Both marks start hidden, so a new swatch shows neither selection nor preselection until
        // its field's object is activated.
        mark.SetActive(false);
        swatch.*field = mark;
    }
}

// The handler is a member pointer called on the window, which is captured by reference and must
// outlive the click subscription. Pass `text` only when the window has to change the caption
// later; with null the label is not stored.
void WindowButton(ColorBrushPicker& window, const char* name, float x, const std::string& caption,
                  void (ColorBrushPicker::*handler)(), engine::Ref<engine::ui::Text>* text = nullptr) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(window));
    Place(object, {0.5f, 0.0f}, kButtonSize, {x, 36.0f});
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(kButtonColor);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    button.onClick().Subscribe([&window, handler] { (window.*handler)(); });
    engine::ui::Text& label = Label(object, "Label", caption, 22, engine::color::white);
    if (text) *text = label;
}

}  // namespace

void RegisterColorPickTemplates(engine::App& app) {
    // The window refers to this template by name only, so the registration has to come before the
    // first swatch is made from it.
    app.templates().Register(kColorPickButtonTemplate, BuildSwatch);
}

void AddColorBrushWindowLayout(ColorBrushPicker& window) {
    Panel(window, "Customization/ColorPicker/Title");
    window.colorPickButtonTemplate = kColorPickButtonTemplate;
    window._whiteColorSprite = "WhiteColorSwatch";

    engine::SceneObject& swatches = engine::ui::CreateUiObject("Swatches", &RectOf(window));
    // At 30 wide and 4 apart, eleven swatches take 330 + 40 = 370 of the 380 units; a twelfth
    // would need 404.
    window.containerButtonPick = Place(swatches, {0.5f, 1.0f}, {380.0f, kSwatchSide}, {0.0f, -105.0f});
    auto& row = swatches.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(4.0f);

    engine::SceneObject& fieldObject = engine::ui::CreateUiObject("ColorField", &RectOf(window));
    window.colorPickerRT = Place(fieldObject, {0.5f, 0.5f}, kFieldSize, {0.0f, -10.0f});
    fieldObject.AddComponent<engine::ui::Image>().SetSpriteName("ColorField");
    auto& field = fieldObject.AddComponent<engine::ui::ColorField>();
    window.colorField = field;
    field.colorChanged().Subscribe(
        [&window](engine::Color color) { window.OnColorPickerChangeColor(color); });
    engine::SceneObject& marker = engine::ui::CreateUiObject("Marker", &RectOf(fieldObject));
    // The marker is a child of the field and anchored to its middle, so its anchored position is
    // an offset from the field's centre and zero is the centre itself.
    window.colorSelectorRT = Place(marker, {0.5f, 0.5f}, kMarkerSize, Vector2(0.0f));
    engine::ui::Image& markerImage = marker.AddComponent<engine::ui::Image>();
    markerImage.SetColor(engine::color::white);
    // The marker lies over the field; as a raycast target it would catch the pointer in place of
    // the field under it.
    markerImage.SetRaycastTarget(false);

    // At 140 wide, buttons centred on 80 and -80 leave 20 units between them. Accept also hands
    // its label to the window, while Close has a fixed caption.
    WindowButton(window, "Accept", 80.0f, Localized("Customization/ColorPicker/Accept"),
                 &ColorBrushPicker::Button_Accept, &window._confirmButtonText);
    WindowButton(window, "Close", -80.0f, Localized("Customization/ColorPicker/Close"),
                 &ColorBrushPicker::Button_Close);
    auto& gamepad = window.gameObject().AddComponent<ColorPickerGamepadSupport>();
    // These are copies of the window's references, not links to its fields. The field, marker and
    // rects must already be set above, and replacing one in the window later would leave the
    // companion with the old one.
    gamepad.colorBrushWindow = window;
    gamepad.colorSelectorRT = window.colorSelectorRT;
    gamepad.colorPickerRT = window.colorPickerRT;
    gamepad.colorPicker = window.colorField;
    gamepad.speedColorSelector = 300.0f;
}

}  // namespace content
