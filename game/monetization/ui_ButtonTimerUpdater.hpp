#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

// Holds a button back while a cooldown runs: each frame it shows the time left on the button's text
// and keeps the button not interactable; at zero it shows its own text and lets the button act. It
// goes away when its button or text is gone.
class ui_ButtonTimerUpdater : public engine::Behaviour {
public:
    using TimeLeft = std::function<std::chrono::milliseconds()>;

    // The timer of the button's object, made when there is none.
    static ui_ButtonTimerUpdater& On(engine::ui::Button& button);
    // Removes the button's timer and lets the button act; nothing when it has none.
    static void RemoveFrom(engine::ui::Button& button);

    void Init(engine::ui::Button& button, engine::ui::Text& text, TimeLeft timeLeft, std::string textAtZero);
    // Draws the state of this moment; the frame step runs it too.
    void Refresh();
    void Update() override { Refresh(); }

private:
    engine::Ref<engine::ui::Button> button_;
    engine::Ref<engine::ui::Text> text_;
    TimeLeft timeLeft_;
    std::string textAtZero_;
};
