#include "content/scenes/HudControls.hpp"

#include <string>
#include <string_view>

#include "content/scenes/InterfaceHelpers.hpp"
#include "content/ui/HudSprites.hpp"
#include "engine/core/App.hpp"
#include "engine/input/CameraInputBridge.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/building/helpers/ui_SnappingButtons.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/input/PointerCapture.hpp"
#include "game/core/input/labels/CrossplatformInputCameraBridge.hpp"
#include "game/core/input/touch/TouchControlsSwitch.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/CursorManager.hpp"
#include "game/ui/MobileButton.hpp"
#include "game/ui/buttons/ButtonSwitchArrowType.hpp"

namespace content {
namespace {

using engine::Vector2;

constexpr float kButtonSize = 96.0f;
// The buttons' grid starts over the hotbar, which runs along the bottom edge.
constexpr float kGridBottom = 100.0f;
constexpr int kLabelFontSize = 15;
constexpr engine::Color kButtonTint{1.0f, 1.0f, 1.0f, 0.55f};
constexpr engine::Color kLabelColor{0.05f, 0.1f, 0.15f, 1.0f};

engine::ui::RectTransform& Area(engine::SceneObject& object, Vector2 anchorMin, Vector2 anchorMax) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    return rect;
}

engine::SceneObject& TouchArea(engine::SceneObject& hud, const std::string& name, Vector2 min, Vector2 max) {
    engine::SceneObject& area = engine::ui::CreateUiObject(name, &engine::ui::RectOf(hud));
    Area(area, min, max);
    area.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});  // catches the touches
    return area;
}

engine::Ref<engine::ui::Image> SquareImage(engine::SceneObject& parent, const std::string& name,
                                           const std::string& sprite) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &engine::ui::RectOf(parent));
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetSpriteName(sprite);
    image.SetRaycastTarget(false);
    object.SetActive(false);
    return engine::Ref<engine::ui::Image>(image);
}

void AddStick(BaseUIManager& ui, engine::SceneObject& hud) {
    engine::SceneObject& area = TouchArea(hud, "StickArea", {0.0f, 0.0f}, {0.5f, 1.0f});
    auto& stick = area.AddComponent<Torvane::UI::KestrixStick>();
    stick.baseImage = SquareImage(area, "StickBase", "stick_base");
    stick.stickImage = SquareImage(area, "Stick", "stick_knob");
    stick.stickBaseTransform = engine::Ref<engine::ui::RectTransform>(engine::ui::RectOf(*stick.baseImage));
    stick.stickTransform = engine::Ref<engine::ui::RectTransform>(engine::ui::RectOf(*stick.stickImage));
    ui.stick = engine::Ref<Torvane::UI::KestrixStick>(stick);
}

void AddLookPad(BaseUIManager& ui, engine::SceneObject& hud) {
    engine::SceneObject& area = TouchArea(hud, "LookPad", {0.5f, 0.0f}, {1.0f, 1.0f});
    auto& pad = area.AddComponent<Torvane::UI::KestrixTouchPad>();
    pad.horizontalAxisName = "Mouse X";
    pad.verticalAxisName = "Mouse Y";
    ui.lookTouch = engine::Ref<Torvane::UI::KestrixTouchPad>(pad);
}

// The label key of a button's virtual button; its label shows a count rather than a word.
std::string LabelKey(std::string_view virtualButton) {
    return virtualButton == "SwitchArrow" ? "" : "Hud/Button/" + std::string(virtualButton);
}

// A button of the right edge's column `column` (0 nearest the edge) and row `row` of the grid over
// the hotbar, labelled with its localized name.
engine::Ref<engine::SceneObject> AddButton(
    engine::SceneObject& hud, const std::string& virtualButton, int column, int row, bool shown,
    MobileTypeButtonEvent mode = MobileTypeButtonEvent::PointerDownUp) {
    engine::SceneObject& object =
        engine::ui::CreateUiObject("Button" + virtualButton, &engine::ui::RectOf(hud));
    engine::ui::RectTransform& rect = engine::ui::RectOf(object);
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({1.0f, 0.0f});
    rect.SetSizeDelta({kButtonSize, kButtonSize});
    rect.SetAnchoredPosition(
        {-kButtonSize * static_cast<float>(column), kGridBottom + kButtonSize * static_cast<float>(row)});
    const std::string sprite = "button_" + virtualButton;
    DefaultToDisc(sprite);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetSpriteName(sprite);
    image.SetColor(kButtonTint);
    engine::SceneObject& labelObject = engine::ui::CreateUiObject("Label", &rect);
    Area(labelObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::ui::Text& label = labelObject.AddComponent<engine::ui::Text>();
    label.SetFontSize(kLabelFontSize);
    label.SetColor(kLabelColor);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    if (const std::string key = LabelKey(virtualButton); !key.empty())
        labelObject.AddComponent<engine::ui::LocalizedText>().SetKey(key);
    MobileButton& button = object.AddComponent<MobileButton>();
    button.ButtonHandler = virtualButton;
    button.MobileTypeButton = mode;
    // The button's own image is its normal look.
    button.pressed = SquareImage(object, "Pressed", "button_pressed")->gameObject();
    button.pressed->SetActive(false);
    object.SetActive(shown);
    return engine::Ref<engine::SceneObject>(object);
}

// The snapping toggle, shown while a freely placed type is being built, its sprite telling whether
// snapping is on for that type.
void AddSnappingButton(engine::SceneObject& hud) {
    engine::Ref<engine::SceneObject> button = AddButton(hud, "SnappingPositionChange", 0, 3, false);
    auto& toggle = button->AddComponent<Torvane::Building::ui_SnappingChangeButton>();
    toggle.targetImages = {engine::Ref<engine::ui::Image>(button->GetComponent<engine::ui::Image>())};
    toggle.snappingEnabledSprite = "button_SnappingOn";
    toggle.snappingDisabledSprite = "button_SnappingOff";
    DefaultToDisc(toggle.snappingEnabledSprite);
    DefaultToDisc(toggle.snappingDisabledSprite);
    hud.AddComponent<Torvane::Building::ui_SnappingButtonManager>().snappingPositionButton = button;
}

// The bow's and crossbow's arrow-kind switch: its icon shows the loaded kind, its label the count.
void AddArrowTypeButton(BaseUIManager& ui, engine::SceneObject& hud) {
    ui.buttonArrowTypeSwitch = AddButton(hud, "SwitchArrow", 2, 1, false);
    auto& look = ui.buttonArrowTypeSwitch->AddComponent<Torvane::UI::ButtonActions::ButtonSwitchArrowType>();
    look.imageIcons = {
        engine::Ref<engine::ui::Image>(ui.buttonArrowTypeSwitch->GetComponent<engine::ui::Image>())};
    look.normalArrowSprite = "button_ArrowNormal";
    look.poisonArrowSprite = "button_ArrowPoison";
    DefaultToDisc(look.normalArrowSprite);
    DefaultToDisc(look.poisonArrowSprite);
    look.countArrowTexts = {engine::Ref<engine::ui::Text>(
        ui.buttonArrowTypeSwitch->transform().Find("Label")->GetComponent<engine::ui::Text>())};
}

// A button of the top right corner's row, column `column` from the edge, so it shows on any screen
// height.
engine::Ref<engine::SceneObject> AddTopButton(engine::SceneObject& hud, const std::string& virtualButton,
                                              int column, bool shown = true) {
    engine::Ref<engine::SceneObject> button =
        AddButton(hud, virtualButton, column, 0, shown, MobileTypeButtonEvent::Click);
    engine::ui::RectTransform& rect = engine::ui::RectOf(*button);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetAnchoredPosition({-kButtonSize * static_cast<float>(column), 0.0f});
    return button;
}

}  // namespace

void AddInputHub() {
    engine::SceneObject& hub = engine::SceneObject::Create("InputController");
    hub.AddComponent<Torvane::InputSystem::InputController>();
    // Touch look comes from the on-screen controls; elsewhere the device axes, mouse motion scaled by
    // the look sensitivity.
    if (engine::App::Current().application().isMobilePlatform()) {
        hub.AddComponent<CrossplatformInputCameraBridge>();
    } else {
        engine::CameraInputBridge::Current().Install();
        hub.AddComponent<Torvane::InputSystem::PointerCapture>();
        hub.AddComponent<CursorManager>();  // freed by windows in play, which capture would hold
    }
}

engine::SceneObject& CreateInterfaceRoot() {
    engine::SceneObject& root = engine::ui::CreateUiObject("Interface");
    root.AddComponent<engine::ui::Canvas>();
    AddInterfaceScaler(root);
    engine::SceneObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    return root;
}

void AddTouchControls(BaseUIManager& ui, engine::SceneObject& hud) {
    RegisterHudSprites();
    Area(hud, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The stick, the look pad and the buttons, shown while touch is the device in use.
    engine::SceneObject& touch = engine::ui::CreateUiObject("TouchControls", &engine::ui::RectOf(hud));
    Area(touch, {0.0f, 0.0f}, {1.0f, 1.0f});
    hud.AddComponent<Torvane::UI::TouchControlsSwitch>().controls = touch;
    AddStick(ui, touch);
    AddLookPad(ui, touch);
    // Always there: jump, the menus and pause.
    AddButton(touch, "Jump", 0, 0, true);
    AddTopButton(touch, "InventoryMenu", 0);
    AddTopButton(touch, "Craft", 1);
    AddTopButton(touch, "Cancel", 2);
    // The chat, shown by the playing HUD in co-op rooms.
    if (ui.InGameWindow) ui.InGameWindow->ButtonTextChat = AddTopButton(touch, "TextChat", 3, false);
    // Shown by the held item and the actions.
    ui.buttonAttack = AddButton(touch, "Action", 1, 0, false);
    ui.cancelActionButton = AddButton(touch, "CancelAction", 2, 0, false);
    ui.buttonHook = AddButton(touch, "Hook", 1, 1, false);
    ui.chopButton = AddButton(touch, "Chop", 2, 1, false);
    ui.buttonShot = AddButton(touch, "Shoot", 1, 2, false);
    ui.buttonReload = AddButton(touch, "Reload", 2, 2, false);
    ui.buttonBowAttack = AddButton(touch, "Action", 0, 1, false);
    AddArrowTypeButton(ui, touch);
    ui.fishingStart = AddButton(touch, "StartFishing", 1, 3, false);
    ui.fishingFinish = AddButton(touch, "FinishFishing", 2, 3, false);
    ui.rotateButtons = AddButton(touch, "RotateLeft", 1, 4, false);
    // Beside its pair, which it shows and hides with.
    engine::ui::RectOf(*AddButton(*ui.rotateButtons, "RotateRight", 1, 0, true))
        .SetAnchoredPosition({-kButtonSize, 0.0f});
    ui.buttonExinguish = AddButton(touch, "Action", 0, 2, false);
    ui.moveBuildingButton = AddButton(touch, "MoveBuilding", 2, 4, false);
    ui.repaintButton = AddButton(touch, "Action", 0, 4, false);
    AddSnappingButton(touch);
}

}  // namespace content
