/*
 * Keeps the button's icons and count labels in step with events of the bow and crossbow classes.
 * The subscriptions last from enable to disable. A kind switch brings its count along and
 * refreshes both, while a count change touches the labels alone.
 */
#include "game/ui/buttons/ButtonSwitchArrowType.hpp"

#include <string>

#include "game/weapons/Bow.hpp"
#include "game/weapons/Crossbow.hpp"

namespace Torvane::UI::ButtonActions {

// Both weapons feed the same two handlers, so the latest event decides the look, whichever weapon
// raised it.
void ButtonSwitchArrowType::OnEnable() {
    Bow::ArrowTypeSwitched().Subscribe(this, &ButtonSwitchArrowType::OnArrowTypeSwitched);
    Crossbow::ArrowTypeSwitched().Subscribe(this, &ButtonSwitchArrowType::OnArrowTypeSwitched);
    Bow::CountArrowChanged().Subscribe(this, &ButtonSwitchArrowType::UpdateCountArrowText);
    Crossbow::CountArrowChanged().Subscribe(this, &ButtonSwitchArrowType::UpdateCountArrowText);
}

// Mirrors OnEnable pair by pair; a subscription left out here would stay registered while the
// button is disabled.
void ButtonSwitchArrowType::OnDisable() {
    Bow::ArrowTypeSwitched().Unsubscribe(this, &ButtonSwitchArrowType::OnArrowTypeSwitched);
    Crossbow::ArrowTypeSwitched().Unsubscribe(this, &ButtonSwitchArrowType::OnArrowTypeSwitched);
    Bow::CountArrowChanged().Unsubscribe(this, &ButtonSwitchArrowType::UpdateCountArrowText);
    Crossbow::CountArrowChanged().Unsubscribe(this, &ButtonSwitchArrowType::UpdateCountArrowText);
}

void ButtonSwitchArrowType::UpdateCountArrowText(int32_t count) {
    const std::string shown = std::to_string(count);
    for (const engine::Ref<engine::ui::Text>& text : countArrowTexts)
        if (text) text->SetText(shown);
}

void ButtonSwitchArrowType::OnArrowTypeSwitched(ProjectileType type, int32_t count) {
    // Done before the kind is judged, so the number is refreshed even when the icons are not.
    UpdateCountArrowText(count);
    const std::string* sprite = nullptr;
    switch (type) {
        // None shares the normal sprite, so the icons still show an arrow.
        case ProjectileType::None:
        case ProjectileType::Normal:
            sprite = &normalArrowSprite;
            break;
        case ProjectileType::Poison:
            sprite = &poisonArrowSprite;
            break;
    }
    if (!sprite) return;  // another value leaves the icons as they are
    for (const engine::Ref<engine::ui::Image>& image : imageIcons)
        if (image) image->SetSpriteName(*sprite);
}

}  // namespace Torvane::UI::ButtonActions
