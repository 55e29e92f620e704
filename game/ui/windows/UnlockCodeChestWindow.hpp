#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "game/ui/WindowPopup.hpp"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The digit keypad of code locks. Length, separator and expected code stay set between openings;
// a complete entry is checked for a second (lamp blinks, sound), then handed on or cleared.
class UnlockCodeChestWindow : public WindowPopup {
public:
    static constexpr int32_t kCancelAction = 36;
    static constexpr float kCheckSeconds = 1.0f;
    static constexpr float kBlinkStart = 0.5f;
    static constexpr int32_t kBlinks = 3;

    engine::Ref<engine::ui::Text> inputText;
    // The button at index d enters the digit d.
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    engine::Ref<engine::ui::Image> correctIndicator;
    engine::Ref<engine::ui::Image> incorrectIndicator;
    engine::Color normalColor = engine::color::white;
    engine::Color correctColor = engine::color::green;
    engine::Color incorrectColor = engine::color::red;

    UnlockCodeChestWindow& SetCorrectCode(std::string code);
    UnlockCodeChestWindow& SetDelimiter(std::string delimiter);
    UnlockCodeChestWindow& SetLengthCode(int32_t length);

    using WindowPopup::OpenWindow;
    // Opens with both callbacks, a clear entry, the digit buttons bound and digit 1 selected.
    void OpenWindow(std::function<void(const std::string&)> correctSuccess, std::function<void()> close);
    void EnterNumber(int32_t digit);
    // Closes on the cancel action.
    void OnCancelActionPressed(int32_t actionId);

    bool CanEnterCode() const { return _canEnterCode; }
    const std::string& CurrentCode() const { return _currentCode; }

protected:
    // The base step, the entry cleared, then the close callback.
    void OnClose() override;
    void Update() override;

private:
    void ClearCode();
    void StartCheck();
    void SetButtonsInteractable(bool interactable);
    void SelectFirstDigit();

    int32_t _maxLength = 6;
    std::string _delimiter = ":";
    std::string _currentCode;
    std::string _correctCode;
    std::function<void(const std::string&)> _correctSuccess;
    std::function<void()> _closeAction;
    bool _canEnterCode = true;
};
