/*
 * Puts a cooldown on a button through a component on the button's own object. `On` finds or adds
 * it, `Init` must then supply the button, text and time source, and `Refresh` redraws from them.
 */
#include "game/monetization/ui_ButtonTimerUpdater.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/utils/extensions/z_NumberExtensions.hpp"

ui_ButtonTimerUpdater& ui_ButtonTimerUpdater::On(engine::ui::Button& button) {
    ui_ButtonTimerUpdater* timer = button.GetComponent<ui_ButtonTimerUpdater>();
    return timer ? *timer : button.gameObject().AddComponent<ui_ButtonTimerUpdater>();
}

void ui_ButtonTimerUpdater::RemoveFrom(engine::ui::Button& button) {
    ui_ButtonTimerUpdater* timer = button.GetComponent<ui_ButtonTimerUpdater>();
    if (!timer) return;
    // Removed at once, so a following `On` does not find the old timer, and before the button is
    // released, so no later `Refresh` can block it again.
    engine::DestroyImmediate(*timer);
    button.SetInteractable(true);
}

void ui_ButtonTimerUpdater::Init(engine::ui::Button& button, engine::ui::Text& text, TimeLeft timeLeft,
                                 std::string textAtZero) {
    button_ = engine::Ref<engine::ui::Button>(button);
    text_ = engine::Ref<engine::ui::Text>(text);
    timeLeft_ = std::move(timeLeft);
    textAtZero_ = std::move(textAtZero);
    // Draws now, so the button does not show its old state until the next frame.
    Refresh();
}

void ui_ButtonTimerUpdater::Refresh() {
    if (!button_ || !text_) {
        engine::Destroy(*this);
        return;
    }
    // An empty time source counts as zero: the button is free.
    const std::chrono::milliseconds left = timeLeft_ ? timeLeft_() : std::chrono::milliseconds{};
    const bool running = left > std::chrono::milliseconds{};
    text_->SetText(running ? z_NumberExtensions::ToTimerString(left) : textAtZero_);
    button_->SetInteractable(!running);
}
