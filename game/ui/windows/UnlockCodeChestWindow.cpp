/*
 * Runs a keypad popup that collects digits, checks them against a code and reports success. The
 * setters are chained before OpenWindow, which stores the callbacks and wires the buttons; each
 * press goes through EnterNumber, and the last one starts StartCheck. The check is a timed
 * sequence that blocks input while a lamp blinks, then either clears the entry for another try or
 * reports the code and closes. _canEnterCode is the gate between typing and checking.
 */
#include "game/ui/windows/UnlockCodeChestWindow.hpp"

#include <string>

#include "engine/input/InputPlayer.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

// The blinks together last as long as the wait before them, so they end at twice kBlinkStart. With
// a start of 0.6 and 3 blinks, each would take 0.2 seconds, half of it towards the colour and half
// back.
constexpr float kBlinkSeconds = UnlockCodeChestWindow::kBlinkStart / UnlockCodeChestWindow::kBlinks;

void Paint(const engine::Ref<engine::ui::Image>& lamp, const engine::Color& color) {
    if (lamp) lamp->SetColor(color);
}

}  // namespace

UnlockCodeChestWindow& UnlockCodeChestWindow::SetCorrectCode(std::string code) {
    _correctCode = std::move(code);
    return *this;
}

UnlockCodeChestWindow& UnlockCodeChestWindow::SetDelimiter(std::string delimiter) {
    _delimiter = std::move(delimiter);
    return *this;
}

UnlockCodeChestWindow& UnlockCodeChestWindow::SetLengthCode(int32_t length) {
    _maxLength = length;
    return *this;
}

void UnlockCodeChestWindow::OpenWindow(std::function<void(const std::string&)> correctSuccess,
                                       std::function<void()> close) {
    WindowPopup::OpenWindow();
    _correctSuccess = std::move(correctSuccess);
    _closeAction = std::move(close);
    ClearCode();
    for (size_t digit = 0; digit < buttons.size(); ++digit) {
        if (!buttons[digit]) continue;
        // The old listeners are removed first; otherwise a second opening would enter each digit
        // twice. The button's index is the digit it types.
        buttons[digit]->onClick().Clear();
        buttons[digit]->onClick().Subscribe([this, digit] { EnterNumber(static_cast<int32_t>(digit)); },
                                            this);
    }
    SelectFirstDigit();
}

void UnlockCodeChestWindow::EnterNumber(int32_t digit) {
    if (!_canEnterCode) return;
    DeviceUse::PlaySound(z_SoundConst::Event::Environment_env_codelock_button);
    const std::string text = std::to_string(digit);
    _currentCode += text;
    std::string shown = (inputText ? inputText->text() : std::string()) + text;
    const auto length = static_cast<int32_t>(_currentCode.size());
    // Digits are shown in pairs with the delimiter between them. With a length of 4 and "-" as
    // delimiter, the field shows 1, 12-, 12-3 and 12-34, and the fourth digit starts the check
    // instead of adding a delimiter. The delimiter goes only into the shown text, never into
    // _currentCode.
    if (length % 2 == 0) {
        if (length < _maxLength)
            shown += _delimiter;
        else
            StartCheck();
    }
    if (inputText) inputText->SetText(shown);
}

void UnlockCodeChestWindow::StartCheck() {
    // With no correct code set, any full entry is accepted, and the success callback learns which
    // one it was.
    const bool accepted = _correctCode.empty() || _currentCode == _correctCode;
    // Typing is blocked at once, while the buttons are greyed out by the sequence's first
    // callback.
    _canEnterCode = false;
    const std::string entered = _currentCode;
    const engine::Ref<engine::ui::Image> lamp = accepted ? correctIndicator : incorrectIndicator;
    const engine::Color blink = accepted ? correctColor : incorrectColor;

    engine::Sequence check = engine::Tweens::MakeSequence();
    check.SetTarget(*this);
    check.InsertCallback(0.0f, [this] { SetButtonsInteractable(false); });
    if (lamp)
        for (int32_t i = 0; i < kBlinks; ++i) {
            const float at = kBlinkStart + kBlinkSeconds * static_cast<float>(i);
            check.Insert(at, engine::DOColor(*lamp, blink, kBlinkSeconds / 2.0f));
            check.Insert(at + kBlinkSeconds / 2.0f,
                         engine::DOColor(*lamp, normalColor, kBlinkSeconds / 2.0f));
        }
    check.InsertCallback(kBlinkStart, [accepted] {
        DeviceUse::PlaySound(accepted ? z_SoundConst::Event::Environment_env_codelock_success
                                      : z_SoundConst::Event::Environment_env_codelock_fail);
    });
    // The sequence is the only way out of the blocked state here, so both outcomes first allow
    // input again. The success callback runs before CloseWindow, so it comes ahead of the close
    // callback.
    check.InsertCallback(kCheckSeconds, [this, accepted, entered] {
        SetButtonsInteractable(true);
        _canEnterCode = true;
        if (!accepted) {
            ClearCode();
            SelectFirstDigit();
            return;
        }
        if (_correctSuccess) _correctSuccess(entered);
        CloseWindow();
    });
}

void UnlockCodeChestWindow::OnCancelActionPressed(int32_t actionId) {
    if (actionId == kCancelAction) CloseWindow();
}

void UnlockCodeChestWindow::OnClose() {
    WindowPopup::OnClose();
    ClearCode();
    // The close callback is not limited to cancelling: it also follows an accepted code, so a
    // caller has to expect both callbacks.
    if (_closeAction) _closeAction();
}

void UnlockCodeChestWindow::Update() {
    if (!CanControlGamepad()) return;
    const auto* input = Torvane::InputSystem::InputController::Instance();
    engine::InputPlayer* player = input ? input->Player() : nullptr;
    if (player && player->GetButtonDown(kCancelAction)) OnCancelActionPressed(kCancelAction);
}

// Resets the entry, the shown text and both lamps together, and allows typing again. The correct
// code, delimiter and length are kept.
void UnlockCodeChestWindow::ClearCode() {
    _canEnterCode = true;
    _currentCode.clear();
    if (inputText) inputText->SetText("");
    Paint(correctIndicator, normalColor);
    Paint(incorrectIndicator, normalColor);
}

void UnlockCodeChestWindow::SetButtonsInteractable(bool interactable) {
    for (const auto& button : buttons)
        if (button) button->SetInteractable(interactable);
}

void UnlockCodeChestWindow::SelectFirstDigit() {
    // Index 1 is the button for digit 1, as index 0 types 0; hence the test for more than one
    // button.
    if (buttons.size() > 1 && buttons[1]) buttons[1]->Select();
}
