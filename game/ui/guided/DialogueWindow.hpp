#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/dialogue/DialogueSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windowkit/ui_WindowWithResult.hpp"

// One line of a conversation: the speaker, the line and a button per response the player may
// choose, or a Continue button when there is none. The result is the chosen response's index (0 for
// Continue); closing gives kClosed.
class DialogueWindow : public ui_WindowWithResult<int32_t> {
public:
    static constexpr int32_t kClosed = -1;

    engine::Ref<engine::ui::Text> speakerText;
    engine::Ref<engine::ui::Text> lineText;
    // As many as the window can show, each with its label.
    std::vector<engine::Ref<engine::ui::Button>> responseButtons;
    std::vector<engine::Ref<engine::ui::Text>> responseTexts;
    engine::Ref<engine::ui::Button> continueButton;

    // Shows the prompt's texts as plain text; responses beyond the buttons are logged and left out.
    void Fill(const engine::DialoguePrompt& prompt);
    void Close() override { SetResult(kClosed); }

protected:
    void Awake() override;
    // The first shown button of a filled window takes the focus, so Return or the gamepad's submit
    // presses it.
    void OnEnable() override;

private:
    bool filled_ = false;
};
