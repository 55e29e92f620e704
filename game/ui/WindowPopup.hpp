#pragma once

#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/core/GameState.hpp"

// Base of every window: opening shows it and closing hides it, each at most once in a row.
class WindowPopup : public engine::Behaviour {
public:
    // The state the close step sets back; none leaves the state as it is.
    std::optional<Torvane::GameState> stateOnClose;

    // Ignored when open: shows the window, remembers the frame and runs the open step.
    void OpenWindow();
    // Ignored when closed: hides the window and runs the close step.
    void CloseWindow();
    // The window's close button.
    void Button_Close() { CloseWindow(); }

    bool isOpen() const { return isOpen_; }
    // Open, and not opened in this very frame.
    bool CanControlGamepad() const;

protected:
    virtual void OnOpen() {}
    // Sets the game state back to `stateOnClose` when there is one.
    virtual void OnClose();

private:
    bool isOpen_ = false;
    int32_t openedFrame_ = -1;
};

// Opens or closes a window that may be absent.
void OpenIfPresent(const engine::Ref<WindowPopup>& window);
void CloseIfPresent(const engine::Ref<WindowPopup>& window);
bool IsOpen(const engine::Ref<WindowPopup>& window);
