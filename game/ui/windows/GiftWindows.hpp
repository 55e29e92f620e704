#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/ui/PopupWindow.hpp"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The looks of a letter's background.
enum class LetterType { Letter1 = 0, Letter2 = 1 };

// A letter: a player's note on the raft (with an edit button for its author) or a quest letter.
// Either button closes it and runs the close action; the background grows to fit a long text.
class LetterWindow : public PopupWindow {
public:
    static constexpr float kFitMargin = 1.1f;

    engine::Ref<engine::ui::Button> _editTextButton;
    engine::Ref<engine::ui::Text> letterText;
    engine::Ref<engine::ui::Image> bgLetter;
    std::string type1;  // background sprites of the two looks
    std::string type2;

    void OpenWindow(const std::string& text, LetterType type, bool canEditText,
                    std::function<void()> editLetterTextAction, std::function<void()> closeAction);
    void SetText(const std::string& text);

private:
    // At the end of the frame: a text taller than the background makes it 110 % of the text.
    engine::Routine FitBackgroundCor();
};

// The gift of an experience booster, offered at scene start: the x2 picture up to 2, the x5
// picture from 3, and the multiplier in the description.
class GiftExpBoosterWindow : public PopupWindow {
public:
    engine::Ref<engine::ui::Image> _experienceImage;
    std::string _x2ExpSprite;
    std::string _x5ExpSprite;
    engine::Ref<engine::ui::Text> _descriptionText;
    int32_t multiplier = 2;

    using PopupWindow::OpenWindow;
    void OpenWindow(int32_t expMultiplier, std::function<void()> ok, std::function<void()> cancel);
};
