/*
 * Turns a transparency and a style into fixed colours, paints them on the two images and forwards
 * clicks on the cancel button to onCancelClick. What a click leads to is left to the subscribers.
 * The images and the button are optional; a layout without one skips that step.
 */
#include "game/ui/windowkit/ui_BlackScreenWindow.hpp"

#include <stdexcept>
#include <string>

namespace {

std::out_of_range OutOfRange(const char* what, int32_t value) {
    return std::out_of_range(std::string(what) + " " + std::to_string(value) + " is out of range");
}

}  // namespace

float ui_BlackScreenWindow::BackgroundAlpha(Transparency transparency) {
    switch (transparency) {
        case Transparency::Transparent:
            return 0.0f;
        case Transparency::Semi:
            return 0.5f;
        case Transparency::AlmostDark:
            return 0.85f;
        case Transparency::Dark:
            return 1.0f;
    }
    // Reached by a number cast to the enum from outside its list: 4 gives "The blocker
    // transparency 4 is out of range".
    throw OutOfRange("The blocker transparency", static_cast<int32_t>(transparency));
}

engine::Color ui_BlackScreenWindow::VignetteColor(Style style) {
    switch (style) {
        case Style::Default:
            return {0.0f, 0.0f, 0.0f, kVignetteAlpha};
        case Style::Danger:
            return {1.0f, 0.0f, 0.0f, kVignetteAlpha};
    }
    throw OutOfRange("The blocker style", static_cast<int32_t>(style));
}

void ui_BlackScreenWindow::UpdateUi(Transparency transparency, Style style) {
    // Both values are looked up before either image changes, so an exception leaves the old look
    // whole.
    const float alpha = BackgroundAlpha(transparency);
    const engine::Color vignetteColor = VignetteColor(style);
    if (background) background->SetColor({0.0f, 0.0f, 0.0f, alpha});
    if (vignette) vignette->SetColor(vignetteColor);
}

void ui_BlackScreenWindow::Awake() {
    // Binds the layout's close buttons first.
    ui_Window::Awake();
    if (cancelButton)
        cancelButton->onClick().Subscribe([self = engine::Ref<ui_BlackScreenWindow>(*this)] {
            if (self) self->onCancelClick.Raise();
        });
}
