/*
 * Builds the widgets of the code-entry window and stores in the window references to those it
 * drives later: the entry text, two lamps and ten digit buttons. Each widget is a child of the
 * window placed by its offset from the window's middle, with y growing upwards. The digit buttons
 * get no click handler here, so what a press does is left to the holder of the window's button
 * list. Only the close button is wired on the spot.
 */
#include "content/ui/CodeKeypadContent.hpp"

#include <string>
#include <tuple>

#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;

constexpr Vector2 kPanelSize{420.0f, 600.0f};
constexpr float kEntryY = 200.0f;
constexpr float kDigitsTop = 110.0f;
constexpr Vector2 kDigitSize{64.0f, 48.0f};
constexpr float kDigitStep = 72.0f;
constexpr Vector2 kEntrySize{260.0f, 44.0f};
constexpr Vector2 kLampSize{24.0f, 24.0f};
constexpr Vector2 kCloseSize{140.0f, 40.0f};
constexpr engine::Color kEntryColor{0.1f, 0.1f, 0.1f, 1.0f};

// Both anchors sit on the parent's middle, so the size delta is the widget's whole size and the
// position is an offset from that middle.
engine::SceneObject& Placed(UnlockCodeChestWindow& window, const std::string& name, const Vector2& size,
                            const Vector2& at) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(window));
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

// The image is both the button's background and its target graphic, so it has to exist before the
// button is pointed at it.
engine::ui::Button& KeyButton(UnlockCodeChestWindow& window, const std::string& name,
                              const std::string& caption, const Vector2& size, const Vector2& at) {
    engine::SceneObject& object = Placed(window, name, size, at);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(kButtonColor);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    Label(object, "Label", caption, 24, engine::color::white);
    return button;
}

// Rows 1 2 3 / 4 5 6 / 7 8 9 with 0 under the 8.
Vector2 DigitPlace(int digit) {
    // Zero is taken apart because (0 - 1) % 3 is -1 in C++, a column left of the grid. For 8 the
    // row is 7 / 3 = 2 and the column 7 % 3 = 1, giving {0, 110 - 144} = {0, -34}; 0 lands one
    // step lower at {0, -106}.
    const int row = digit == 0 ? 3 : (digit - 1) / 3;
    const int column = digit == 0 ? 1 : (digit - 1) % 3;
    return {kDigitStep * static_cast<float>(column - 1), kDigitsTop - kDigitStep * static_cast<float>(row)};
}

}  // namespace

void AddCodeKeypadLayout(UnlockCodeChestWindow& window) {
    Panel(window, "CodeKeypad/Title");
    RectOf(window).SetSizeDelta(kPanelSize);
    engine::SceneObject& entry = Placed(window, "InputText", kEntrySize, {0.0f, kEntryY});
    entry.AddComponent<engine::ui::Image>().SetColor(kEntryColor);
    window.inputText = Label(entry, "Text", "", 28, engine::color::white);
    // Pointers to the window's fields let one body build both lamps. The entry line reaches 130 to
    // either side and a lamp at 150 starts at 138, which leaves a gap of 8.
    for (auto [lamp, name, x] : {std::tuple{&window.correctIndicator, "CorrectIndicator", 150.0f},
                                 std::tuple{&window.incorrectIndicator, "IncorrectIndicator", -150.0f}}) {
        engine::ui::Image& image =
            Placed(window, name, kLampSize, {x, kEntryY}).AddComponent<engine::ui::Image>();
        image.SetColor(window.normalColor);
        image.SetRaycastTarget(false);
        *lamp = image;
    }
    // Buttons are appended, so the ascending order is what puts digit d at index d. This needs an
    // empty list on entry: a second call would add ten more at indices 10 to 19.
    for (int digit = 0; digit <= 9; ++digit)
        window.buttons.emplace_back(KeyButton(window, "Digit" + std::to_string(digit), std::to_string(digit),
                                              kDigitSize, DigitPlace(digit)));
    // The height works out as 110 - 288 - 20 = -198, below the 0 key at -106.
    KeyButton(window, "Close", "X", kCloseSize, {0.0f, kDigitsTop - 4.0f * kDigitStep - 20.0f})
        .onClick()
        .Subscribe([&window] { window.CloseWindow(); });
}

}  // namespace content
