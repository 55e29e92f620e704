/*
 * Builds the colour choosing part of the customization screen: two colour picker windows and the
 * row of skin swatches. ColorWindow makes what both windows share, a field with a marker, accept
 * and close buttons and gamepad support; AddColorWindows then adds a swatch row to the multi
 * picker and hands both to the manager. The field's picture is painted from ColorField itself and
 * shared by name. The skin row holds template names, so RegisterCustomizationColorTemplates must
 * have run before its swatches are made.
 */
#include "content/scenes/CustomizationColorWindows.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/ui/ColorBrushWindowContent.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ColorField.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/customization/ColorPickerGamepadSupport.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/colorpicker/ColorPickerWindow.hpp"
#include "game/customization/screen/ColorMultiPickerWindow.hpp"
#include "game/customization/screen/PlayerNameChangeUI.hpp"
#include "game/customization/screen/SkinColorPanelUI.hpp"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using Scripts::ColorPicker::BaseColorPickerWindow;

constexpr const char* kFieldSprite = "ColorField";
constexpr float kSkinSwatchSide = 30.0f;
constexpr float kPagesPanelWidth = 600.0f;
constexpr Vector2 kWindowSize{460.0f, 380.0f};
constexpr Vector2 kFieldSize{380.0f, 170.0f};
constexpr Vector2 kMarkerSize{12.0f, 12.0f};
constexpr Vector2 kColorButtonSize{150.0f, 44.0f};
constexpr engine::Color kMarkColor{1.0f, 0.83f, 0.35f, 1.0f};

// Both anchors fall on one point, so size is the real size and at is the offset from that point of
// the parent.
RectTransform& Place(SceneObject& object, const Vector2& anchor, const Vector2& size, const Vector2& at) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A fixed skin swatch, or the custom one with a plus over it.
void BuildSkinSwatch(SceneObject& root, bool custom) {
    RectOf(root).SetSizeDelta({kSkinSwatchSide, kSkinSwatchSide});
    auto& swatch = root.AddComponent<SkinColorPlayerChangerUI>();
    auto& image = root.AddComponent<engine::ui::Image>();
    auto& button = root.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    swatch._image = image;
    swatch._button = button;
    SceneObject& mark = engine::ui::CreateUiObject("Selected", &RectOf(root));
    // A bar 4 high below the swatch: with its middle 5 under the bottom edge, it leaves a gap of
    // 3.
    Place(mark, {0.5f, 0.0f}, {kSkinSwatchSide, 4.0f}, {0.0f, -5.0f});
    auto& markImage = mark.AddComponent<engine::ui::Image>();
    markImage.SetColor(kMarkColor);
    markImage.SetRaycastTarget(false);
    mark.SetActive(false);
    swatch._selected = mark;
    // The plus takes no raycasts, so a click on it reaches the swatch's button underneath.
    if (custom) Label(root, "Plus", "+", 22, {0.1f, 0.1f, 0.1f, 1.0f}).SetRaycastTarget(false);
}

engine::ui::Button& WindowButton(SceneObject& window, const std::string& name, const std::string& key,
                                 float x) {
    // No handler is given here; the caller subscribes to onClick of the returned button.
    SceneObject& object = LabelledButton(window, name, kColorButtonSize, key, nullptr);
    Place(object, {0.5f, 0.0f}, kColorButtonSize, {x, 34.0f});
    return *object.GetComponent<engine::ui::Button>();
}

// The colour field's picture, painted once from the field's own colours.
void RegisterFieldPicture() {
    constexpr int kWidth = 64;
    constexpr int kHeight = 32;
    // Both windows ask for the picture; the second call finds it by name and stops here.
    if (engine::NamedImages::FindSprite(kFieldSprite)) return;
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<size_t>(kWidth) * kHeight);
    // Samples lie at pixel centres: x = 0 gives 0.5 / 64 and x = 63 gives 63.5 / 64, never the
    // very edges. The pixels go in row by row, so y must stay the outer loop.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels.push_back(engine::ToColor32(
                engine::ui::ColorField::ColorAt({(x + 0.5f) / kWidth, (y + 0.5f) / kHeight})));
    auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(std::move(pixels));
    std::shared_ptr<engine::Sprite> sprite =
        engine::Sprite::Create(texture, {0.0f, 0.0f, kWidth, kHeight}, {0.5f, 0.5f});
    sprite->SetName(kFieldSprite);
    engine::NamedImages::RegisterSprite(kFieldSprite, sprite);
}

// The window's panel, the field with its marker, accept and close, and the gamepad's hold.
template <class Window>
Window& ColorWindow(SceneObject& canvas, const std::string& name, float fieldY) {
    SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(canvas));
    auto& window = object.AddComponent<Window>();
    window.titleWindowText = engine::Ref<engine::ui::Text>(Panel(object, ""));
    // Over the pages' panel, leaving the stage in sight.
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetSizeDelta(kWindowSize);
    // The pages' panel is 600 wide, so its middle is at x = 300, and the 460 wide window centred
    // there covers 70 to 530 of it.
    rect.SetAnchoredPosition({kPagesPanelWidth / 2.0f, 0.0f});
    SceneObject& fieldObject = engine::ui::CreateUiObject("ColorField", &RectOf(object));
    window.colorPickerRT = Place(fieldObject, {0.5f, 0.5f}, kFieldSize, {0.0f, fieldY});
    RegisterFieldPicture();
    fieldObject.AddComponent<engine::ui::Image>().SetSpriteName(kFieldSprite);
    auto& field = fieldObject.AddComponent<engine::ui::ColorField>();
    window.colorField = field;
    // The three handlers below share this Ref and test it before use, so an event arriving after
    // the window is gone is ignored.
    const engine::Ref<Window> ref(window);
    field.colorChanged().Subscribe([ref](engine::Color color) {
        if (ref) ref->OnColorPickerChangeColor(color);
    });
    SceneObject& marker = engine::ui::CreateUiObject("Marker", &RectOf(fieldObject));
    window.colorSelectorRT = Place(marker, {0.5f, 0.5f}, kMarkerSize, Vector2(0.0f));
    auto& markerImage = marker.AddComponent<engine::ui::Image>();
    markerImage.SetColor(kInk);
    // The marker lies on the field, so it lets presses and drags through to it.
    markerImage.SetRaycastTarget(false);
    WindowButton(object, "AcceptButton", "Customization/ColorPicker/Choose", 85.0f)
        .onClick()
        .Subscribe([ref] {
            if (ref) ref->Button_Accept();
        });
    WindowButton(object, "CloseButton", "Customization/ColorPicker/Close", -85.0f).onClick().Subscribe([ref] {
        if (ref) ref->Button_Close();
    });
    auto& gamepad = object.AddComponent<ColorPickerGamepadSupport>();
    // The support holds the window by its base class, so Window must derive from
    // BaseColorPickerWindow. It is given the window's own marker and field, which therefore have
    // to be set above.
    gamepad.colorPickerWindow = engine::Ref<BaseColorPickerWindow>(window);
    gamepad.colorSelectorRT = window.colorSelectorRT;
    gamepad.colorPickerRT = window.colorPickerRT;
    gamepad.colorPicker = field;
    // Built closed: nothing shows until the window is activated.
    object.SetActive(false);
    return window;
}

}  // namespace

void RegisterCustomizationColorTemplates(engine::App& app) {
    app.templates().Register(kSkinColorTemplate, [](SceneObject& root) { BuildSkinSwatch(root, false); });
    app.templates().Register(kSkinCustomColorTemplate,
                             [](SceneObject& root) { BuildSkinSwatch(root, true); });
}

void AddColorWindows(CustomizationManager& manager, SceneObject& canvas) {
    // The field sits 20 lower here than in the other window to clear the swatch row. In the 380
    // high window that row ends 97 below the top, 93 above the middle; a field 170 high at -15
    // starts 70 above the middle, where an offset of 5 would leave a gap of only 3.
    auto& palette = ColorWindow<ColorMultiPickerWindow>(canvas, "ColorMultiPickerWindow", -15.0f);
    palette.colorPickButtonTemplate = kColorPickButtonTemplate;
    SceneObject& swatches = engine::ui::CreateUiObject("Swatches", &RectOf(palette.gameObject()));
    palette.containerButtonPick = Place(swatches, {0.5f, 1.0f}, {400.0f, 30.0f}, {0.0f, -82.0f});
    swatches.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(4.0f);
    manager.ColorPickerWindow = engine::Ref<ColorMultiPickerWindow>(palette);
    manager.ColorPickerOnlyWindow = engine::Ref<Scripts::ColorPicker::ColorPickerWindow>(
        ColorWindow<Scripts::ColorPicker::ColorPickerWindow>(canvas, "ColorPickerWindow", 5.0f));
}

void AddSkinColorRow(CustomizationManager& manager, SceneObject& canvas, PlayerNameChangeUI& name) {
    SceneObject& panel = engine::ui::CreateUiObject("SkinColorPanel", &RectOf(canvas));
    RectTransform& rect = RectOf(panel);
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    // Pinned by its lower right corner, 20 from the right edge and 170 up, so a wider panel would
    // grow to the left.
    rect.SetPivot({1.0f, 0.0f});
    rect.SetSizeDelta({320.0f, kSkinSwatchSide});
    rect.SetAnchoredPosition({-20.0f, 170.0f});
    auto& row = panel.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(6.0f);
    auto& skins = panel.AddComponent<SkinColorPanelUI>();
    skins._container = engine::Ref<RectTransform>(rect);
    skins.defineColorTemplate = kSkinColorTemplate;
    skins.customColorTemplate = kSkinCustomColorTemplate;
    skins._playerNameInput = engine::Ref<PlayerNameChangeUI>(name);
    manager.skinColorPanelUI = engine::Ref<SkinColorPanelUI>(skins);
}

}  // namespace content
