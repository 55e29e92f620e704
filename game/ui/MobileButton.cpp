#include "game/ui/MobileButton.hpp"

#include "engine/core/App.hpp"
#include "engine/input/VirtualInput.hpp"
#include "game/ui/BaseUIManager.hpp"

void MobileButton::OnPointerDown(engine::ui::PointerEventData&) {
    ShowPressed(true);
    engine::VirtualInput::Current().PressButton(buttonName);
    if (BaseUIManager* ui = BaseUIManager::Instance())
        ui->lastFramePressedButton = engine::App::Current().time().frameCount();
}

void MobileButton::OnPointerUp(engine::ui::PointerEventData&) {
    ShowPressed(false);
    if (mode == Mode::PointerDownUp) engine::VirtualInput::Current().ReleaseButton(buttonName);
}

void MobileButton::OnPointerClick(engine::ui::PointerEventData&) {
    if (mode == Mode::Click) engine::VirtualInput::Current().ReleaseButton(buttonName);
}

void MobileButton::OnDisable() {
    ShowPressed(false);
    if (isReleasedOnDisable) engine::VirtualInput::Current().ResetButton(buttonName);
}

void MobileButton::OnDeactivate() {
    gameObject().SetActive(false);
    engine::VirtualInput::Current().ResetButton(buttonName);
}

void MobileButton::ShowPressed(bool pressed) {
    if (pressedImage) pressedImage->SetEnabled(pressed);
}
