#include "engine/ui/Button.hpp"

namespace engine::ui {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick_.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace engine::ui
