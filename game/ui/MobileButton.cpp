/*
 * Turns pointer events on a touch button into presses and releases of the virtual button named in
 * ButtonHandler. Each pointer-down presses it; MobileTypeButton then decides whether the
 * pointer-up or the click releases it. The two looks follow the pointer through ShowPressed, while
 * isPressed follows the release.
 */
#include "game/ui/MobileButton.hpp"

#include "engine/core/App.hpp"
#include "engine/input/VirtualInput.hpp"
#include "game/ui/BaseUIManager.hpp"

void MobileButton::Filling() {
    const auto& children = transform().children();
    normal = children.size() > 0 ? engine::Ref<engine::SceneObject>(children[0]->gameObject()) : nullptr;
    pressed = children.size() > 1 ? engine::Ref<engine::SceneObject>(children[1]->gameObject()) : nullptr;
}

void MobileButton::OnPointerDown(engine::ui::PointerEventData&) {
    isPressed = true;
    ShowPressed(true);
    engine::VirtualInput::Current().PressButton(ButtonHandler);
    if (BaseUIManager* ui = BaseUIManager::Instance())
        ui->lastFramePressedButton = engine::App::Current().time().frameCount();
}

void MobileButton::OnPointerUp(engine::ui::PointerEventData&) {
    // The look changes back for every type, ahead of the type check: with Click, isPressed and the
    // virtual button stay on until OnPointerClick.
    ShowPressed(false);
    if (MobileTypeButton != MobileTypeButtonEvent::PointerDownUp) return;
    isPressed = false;
    engine::VirtualInput::Current().ReleaseButton(ButtonHandler);
}

void MobileButton::OnPointerClick(engine::ui::PointerEventData&) {
    if (MobileTypeButton != MobileTypeButtonEvent::Click) return;
    isPressed = false;
    engine::VirtualInput::Current().ReleaseButton(ButtonHandler);
}

void MobileButton::OnDisable() {
    ShowPressed(false);
    isPressed = false;
    if (isReleasedWhenDisabled) engine::VirtualInput::Current().ResetButton(ButtonHandler);
}

void MobileButton::OnDeactivate() {
    gameObject().SetActive(false);
    ShowPressed(false);
    isPressed = false;
    // Done whatever isReleasedWhenDisabled says, unlike the reset in OnDisable.
    engine::VirtualInput::Current().ResetButton(ButtonHandler);
}

void MobileButton::ShowPressed(bool shown) {
    if (normal) normal->SetActive(!shown);
    if (pressed) pressed->SetActive(shown);
}
