/*
 * Fills the widgets of two popups from the caller's arguments and then hands the button callbacks
 * to `PopupWindow::OpenWindow`. The letter also starts a routine that measures the text and
 * enlarges the background if needed. Missing widgets are skipped, so a partly filled window still
 * opens.
 */
#include "game/ui/windows/GiftWindows.hpp"

#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

void LetterWindow::OpenWindow(const std::string& text, LetterType type, bool canEditText,
                              std::function<void()> editLetterTextAction, std::function<void()> closeAction) {
    // The window can open again with another letter, so the old listeners go first; otherwise one
    // click would also run the edit actions of earlier letters.
    if (_editTextButton) {
        _editTextButton->onClick().Clear();
        _editTextButton->gameObject().SetActive(canEditText);
        if (canEditText) _editTextButton->onClick().Subscribe(std::move(editLetterTextAction));
    }
    SetText(text);
    if (bgLetter) {
        if (type == LetterType::Letter2)
            bgLetter->SetSpriteName(type2);
        else if (type == LetterType::Letter1)
            bgLetter->SetSpriteName(type1);
    }
    // One action serves both callbacks, so it is copied before the moves; moving `closeAction`
    // twice could leave one of them with nothing to run.
    std::function<void()> close = closeAction;
    PopupWindow::OpenWindow(std::move(close), std::move(closeAction));
    StartRoutine(FitBackgroundCor());
}

void LetterWindow::SetText(const std::string& text) {
    if (letterText) letterText->SetText(text);
}

engine::Routine LetterWindow::FitBackgroundCor() {
    co_await engine::WaitForEndOfFrame();
    if (!bgLetter || !letterText) co_return;
    auto* background = bgLetter->gameObject().GetComponent<engine::ui::RectTransform>();
    const auto* text = letterText->gameObject().GetComponent<engine::ui::RectTransform>();
    if (!background || !text) co_return;
    const float textHeight = engine::ui::GetLayoutSizes(*text, engine::ui::Axis::Vertical).preferred;
    // Preferred heights are compared: a text of 200 on a background of 180 sets the size delta's y
    // to 220, while a background of 200 or more is left alone. The width part stays as it was.
    if (engine::ui::GetLayoutSizes(*background, engine::ui::Axis::Vertical).preferred >= textHeight)
        co_return;
    background->SetSizeDelta({background->sizeDelta().x, kFitMargin * textHeight});
}

void GiftExpBoosterWindow::OpenWindow(int32_t expMultiplier, std::function<void()> ok,
                                      std::function<void()> cancel) {
    multiplier = expMultiplier;
    if (_experienceImage) _experienceImage->SetSpriteName(expMultiplier <= 2 ? _x2ExpSprite : _x5ExpSprite);
    if (_descriptionText)
        _descriptionText->SetText(
            engine::FormatText(engine::Localization::Current().GetText("GiftExpBoosterWindow/Description"),
                               std::to_string(expMultiplier)));
    PopupWindow::OpenWindow(std::move(ok), std::move(cancel));
}
