/*
 * Clearing before subscribing keeps one listener, so a repeated call replaces the callback instead
 * of adding to it.
 */
#include "game/ui/windows/GenerateTextButton.hpp"

void GenerateTextButton::SetCallback(std::function<void()> callback) {
    if (!_button) return;
    _button->onClick().Clear();
    _button->onClick().Subscribe([callback = std::move(callback)] {
        if (callback) callback();
    });
}
