/*
 * Fills in the texts, shows the window and suspends until Close sets the flag or the window
 * disappears, then has the window destroyed.
 */
#include "game/ui/windowkit/ui_MessageWindow.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"

namespace {

void SetIfPresent(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

engine::Task<> ui_MessageWindow::ShowAndWaitClose(std::string title, std::string message,
                                                  std::string okText) {
    SetIfPresent(titleText, title);
    SetIfPresent(messageText, message);
    SetIfPresent(okButtonText, okText);
    // Cleared before the wait begins, or an earlier Close would end it at once.
    closed_ = false;
    gameObject().SetActive(true);
    // The window can be destroyed during the wait, so both the condition and the code after it go
    // through this reference.
    const engine::Ref<ui_MessageWindow> self(*this);
    engine::Wait closing = engine::WaitUntil([self] { return !self || self->closed_; });
    co_await closing;
    if (self) self->HideAndDestroy();
}
